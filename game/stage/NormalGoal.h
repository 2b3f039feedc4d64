// NormalGoal: the goal piece placed directly behind the last field. It has nothing of its own; its
// template carries the trigger tagged "Goal" that ends the play.
#pragma once

#include "game/stage/StageObject.h"

class NormalGoal : public StageObject {
 public:
  template <class D>
  static void Describe(D& d) {
    StageObject::Describe(d);
  }
};
