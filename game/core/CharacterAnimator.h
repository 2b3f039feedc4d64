// CharacterAnimator: a thin holder of an animation state machine (the arena opponent uses it). The
// machine is the one on this object or the first among its children, looked up once on creation;
// every call forwards to it and does nothing when there is none.
#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterAnimator : public engine::Component {
 public:
  engine::Animator* Animator() const { return _animator.Get(); }

  void Play(std::string_view state);
  // Starts `state` on `layer` at normalised time `time` (restarts it when already playing).
  void Play(std::string_view state, int layer, int time);
  void CrossFade(std::string_view state, float duration);
  void SetFloat(std::string_view paramName, float value);
  void SetTrigger(std::string_view triggerName);
  // Whether the animation's root motion moves the object.
  void SetApplyMotion(bool value);

  void Awake() override;

  template <class D>
  static void Describe(D&) {}

 private:
  engine::Ref<engine::Animator> _animator;
};
