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

  // World positions of the points at the time of the call (the arena's own position for a point
  // not set, so an arena without marks still holds the match where it stands).
  glm::vec3 PlayerEnterPosition() const { return PositionOf(_playerEnterPoint); }
  glm::vec3 PlayerStandPosition() const { return PositionOf(_playerStandPoint); }
  glm::vec3 PlayerElbowPosition() const { return PositionOf(_playerElbowPoint); }
  glm::vec3 EnemyEnterPosition() const { return PositionOf(_npcEnterPoint); }
  glm::vec3 EnemyStandPosition() const { return PositionOf(_npcStandPoint); }
  glm::vec3 EnemyElbowPosition() const { return PositionOf(_npcElbowPoint); }

  // The clasped hands on the table, turned about the table's long axis as the match goes; and the
  // player's forearm among them, which a lost match throws (either may be unset).
  engine::Transform* HandLock() const { return _handLock.Get(); }
  engine::Transform* PlayerArm() const { return _playerArm.Get(); }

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
    d.Field("_handLock", &BattleField::_handLock);
    d.Field("_playerArm", &BattleField::_playerArm);
  }

 private:
  glm::vec3 PositionOf(const engine::Ref<engine::Transform>& point) const {
    engine::Transform* t = point.Get();
    return t ? t->Position() : GetTransform().Position();
  }

  engine::Ref<engine::Transform> _playerEnterPoint;
  engine::Ref<engine::Transform> _npcEnterPoint;
  engine::Ref<engine::Transform> _playerStandPoint;
  engine::Ref<engine::Transform> _npcStandPoint;
  engine::Ref<engine::Transform> _playerElbowPoint;
  engine::Ref<engine::Transform> _npcElbowPoint;
  engine::Ref<BattleEnemy> _enemy;
  engine::Ref<engine::Transform> _handLock;
  engine::Ref<engine::Transform> _playerArm;
};
