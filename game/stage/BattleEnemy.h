// BattleEnemy: the opponent waiting in the arena. Its object carries a kinematic character mover,
// which Init looks up, and its template may name the opponent's animation driver.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "game/core/CharacterAnimator.h"

class BattleEnemy : public engine::Component {
 public:
  CharacterAnimator* Animator() const { return _animator.Get(); }
  engine::CharacterController* Controller() const { return _characterController.Get(); }

  // Finds the character mover on the opponent's own object (empty when there is none).
  void Init();

  template <class D>
  static void Describe(D& d) {
    d.Field("_animator", &BattleEnemy::_animator);
  }

 private:
  engine::Ref<CharacterAnimator> _animator;
  engine::Ref<engine::CharacterController> _characterController;
};
