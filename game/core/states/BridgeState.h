// BridgeState: the character crossing its bridge. It stands on the bridge's centre line and walks
// straight forward or back along Z at a fixed speed; walking forward extends a deck that is built
// as it goes (paid from the character's snow) a little ahead of it, and it cannot walk past the
// deck's unbuilt end. The end trigger completes the bridge, closes the end wall behind it and moves
// it on to the next field; stepping back off the start returns it to running.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/core/BaseState.h"
#include "game/stage/BridgeGimmick.h"

class BridgeState : public BaseState {
 public:
  // How far behind the start point's Z the character must be to have stepped off the bridge.
  static constexpr float kReturnMargin = 0.15f;
  // How far ahead of the character a deck is built (under the ball it pushes); the character stops
  // this far short of an unbuilt end.
  static constexpr float kDeckLead = 1.0f;

  BridgeState() : _moveSpeed(5.0f) {}

  void OnStart() override;
  void OnUpdate(glm::vec2 dir) override;
  void OnEnter(engine::Collider& c) override;

  float MoveSpeed() const { return _moveSpeed; }
  // The bridge being crossed (kept after the state ends), or nullptr.
  BridgeGimmick* Gimmick() const { return _gimmick.Get(); }

 protected:
  virtual void Animate(glm::vec2 dir);
  virtual void Move(glm::vec2 dir);
  virtual void CheckReturn();

  float _moveSpeed;
  engine::Ref<BridgeGimmick> _gimmick;
};
