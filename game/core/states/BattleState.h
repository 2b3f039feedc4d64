// BattleState: the character in the arm-wrestling match. For now a holding state: entering it
// stops the character where it stands, and nothing inside it moves, scores or ends it.
#pragma once

#include "game/core/BaseState.h"

class BattleState : public BaseState {
 public:
  void OnStart() override;
};
