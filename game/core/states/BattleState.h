// BattleState: the arm-wrestling match that ends a battle stage (or starts where the character
// stands, from the development key). On entry the countdown stops, the arena is placed with the
// player's enter point under the character and switched on in place of the run, and the battle
// camera shows it. Player and opponent walk to their stand points, wait, shake hands and turn,
// then wrestle: the thumb taps or rubs anywhere on the screen (touches and the mouse, read from
// the engine's input every frame) and the clasped hands and the bar follow the match. A win opens
// the clear popup through the character's goal path after a short moment of triumph; a loss
// switches to the battle-lose camera, throws the body and the arm, blinks the body in the damage
// material and then opens the game-over popup.
#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/BaseState.h"
#include "game/core/states/ArmWrestlingMatch.h"
#include "game/stage/BattleField.h"

class BattleState : public BaseState {
 public:
  enum class Phase { None, WalkIn, Wait, ShakeHands, Turn, Wrestle, Won, Lost, Done };
  // Degrees the clasped hands lean at the end of the match.
  static constexpr float kHandLockMaxAngle = 70.0f;
  // Degrees both bodies turn into the wrestling stance.
  static constexpr float kStanceTurn = 25.0f;

  // `onWon` is how a won match ends the stage: the character's goal path (the clear popup).
  explicit BattleState(std::function<void()> onWon = {}) : _onWon(std::move(onWon)) {}

  void OnStart() override;
  void OnFrameUpdate() override;

  Phase CurrentPhase() const { return _phase; }
  const ArmWrestlingMatch& Match() const { return _match; }
  // Seconds spent in the current phase.
  float PhaseTime() const { return _phaseTime; }

 private:
  void Begin(BattleField& arena);
  void SetPhase(Phase phase);
  void WalkIn(float dt);
  void Wrestle(float dt);
  void Won(float dt);
  void Lost(float dt);
  void ReadThumb();
  void ShowHands(float progress);
  void PlayBoth(std::string_view state);
  void TurnBodies(float t);
  void Throw(float dt);

  std::function<void()> _onWon;
  engine::Ref<BattleField> _arena;
  Phase _phase = Phase::None;
  float _phaseTime = 0.0f;
  ArmWrestlingMatch _match;

  glm::quat _playerFacing{1, 0, 0, 0};
  glm::quat _enemyFacing{1, 0, 0, 0};

  // The loss: camera switched, then body and arm in flight, then the blink, then the popup.
  bool _loseCameraShown = false;
  bool _thrown = false;
  bool _bodyLanded = false;
  bool _blinkStarted = false;
  glm::vec3 _bodyVelocity{0.0f};  // in the character's own frame
  glm::vec3 _bodyRest{0.0f};
  float _bodyTumble = 0.0f;
  glm::vec3 _armVelocity{0.0f};  // world
  bool _armLanded = false;
  float _armSpin = 0.0f;
};
