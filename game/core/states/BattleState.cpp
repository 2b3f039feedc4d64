// The holding battle state: every event falls through to the base, which does nothing.
#include "game/core/states/BattleState.h"

void BattleState::OnStart() {}
