// The opponent's set-up.
#include "game/stage/BattleEnemy.h"

void BattleEnemy::Init() { _characterController = GetComponent<engine::CharacterController>(); }
