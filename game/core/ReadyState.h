// ReadyState: the state a character's model starts in, before its view-model selects running. It
// reacts to nothing.
#pragma once

#include "game/core/BaseState.h"

class ReadyState : public BaseState {
 public:
  void OnStart() override;
};
