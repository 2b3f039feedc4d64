// BattleEnemy: the opponent waiting in the arena. Its object carries a kinematic character mover,
// which Init looks up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

class BattleEnemy : public engine::Component {
 public:
  engine::CharacterController* Controller() const { return _characterController.Get(); }

  // Finds the character mover on the opponent's own object (empty when there is none).
  void Init();

 private:
  engine::Ref<engine::CharacterController> _characterController;
};
