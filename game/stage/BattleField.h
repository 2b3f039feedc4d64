// BattleField: the arena in which the run is meant to end in an arm-wrestling match. It marks
// where each side enters, stands and rests its elbow, and holds the opponent; the stage keeps it
// switched off until the run gives way to the battle.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/stage/BattleEnemy.h"
#include "engine/core/Component.h"

class BattleField : public engine::Component {
 public:
  BattleEnemy* Enemy() const { return _enemy.Get(); }

  // World positions of the points at the time of the call ((0, 0, 0) for a point not set).
  glm::vec3 PlayerEnterPosition() const { return PositionOf(_playerEnterPoint); }
  glm::vec3 PlayerStandPosition() const { return PositionOf(_playerStandPoint); }
  glm::vec3 PlayerElbowPosition() const { return PositionOf(_playerElbowPoint); }
  glm::vec3 EnemyEnterPosition() const { return PositionOf(_npcEnterPoint); }
  glm::vec3 EnemyStandPosition() const { return PositionOf(_npcStandPoint); }
  glm::vec3 EnemyElbowPosition() const { return PositionOf(_npcElbowPoint); }

  // Prepares the opponent.
  void Init();
  // Switches the arena's object on.
  void Activate();

  template <class D>
  static void Describe(D& d) {
    d.Field("_playerEnterPoint", &BattleField::_playerEnterPoint);
    d.Field("_npcEnterPoint", &BattleField::_npcEnterPoint);
    d.Field("_playerStandPoint", &BattleField::_playerStandPoint);
    d.Field("_npcStandPoint", &BattleField::_npcStandPoint);
    d.Field("_playerElbowPoint", &BattleField::_playerElbowPoint);
    d.Field("_npcElbowPoint", &BattleField::_npcElbowPoint);
    d.Field("_enemy", &BattleField::_enemy);
  }

 private:
  static glm::vec3 PositionOf(const engine::Ref<engine::Transform>& point) {
    engine::Transform* t = point.Get();
    return t ? t->Position() : glm::vec3(0.0f);
  }

  engine::Ref<engine::Transform> _playerEnterPoint;
  engine::Ref<engine::Transform> _npcEnterPoint;
  engine::Ref<engine::Transform> _playerStandPoint;
  engine::Ref<engine::Transform> _npcStandPoint;
  engine::Ref<engine::Transform> _playerElbowPoint;
  engine::Ref<engine::Transform> _npcElbowPoint;
  engine::Ref<BattleEnemy> _enemy;
};
