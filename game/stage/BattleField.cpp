// Arena set-up and switching on.
#include "game/stage/BattleField.h"

#include "engine/core/GameObject.h"

void BattleField::Init() {
  if (BattleEnemy* enemy = _enemy.Get()) enemy->Init();
}

void BattleField::Activate() { GetGameObject().SetActive(true); }
