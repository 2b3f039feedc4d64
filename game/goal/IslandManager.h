// IslandManager: marks the parent of the goal course's islands in a scene; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

class IslandManager : public engine::Component {
 public:
  template <class D>
  static void Describe(D&) {}
};
