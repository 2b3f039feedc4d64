// SuperGoalLight: the goal's swinging light. From its first frame it rolls about its local z axis
// from its start angle to +30° and on to −30°, one second per leg with in-out sine easing, then
// back the same way, for as long as it exists.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class SuperGoalLight : public engine::Component {
 public:
  void Start() override;

  // The endless swing (inactive before the first frame).
  engine::TweenHandle Swing() const { return _swing; }

  template <class D>
  static void Describe(D&) {}

 private:
  engine::TweenHandle _swing;
};
