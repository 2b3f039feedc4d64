// GoalState: the character's state on the goal run over the sea. It rides on top of its snowball
// and rolls it in the last pushed direction; over water it draws an ice road ("Road_{n}", material
// "Materials/IceLine") along the ball's top and pays score for the distance covered; islands
// (triggers tagged "Ground") end the current road and light up. When the score is used up it
// jumps forward into the sea (short of the next island in its way), sinks, and asks the goal
// scene for a splash and then bubbles at the landing point (GoalSceneEffectEvent on the message
// broker). The goal module installs it into every character's state table (Install).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/BaseState.h"

class GoalState : public BaseState {
 public:
  // The final jump: metres per unit of the last input, drop below take-off, hop height, duration;
  // then the sink to kSinkHeight over kSinkDuration.
  static constexpr float kJumpDistance = 10.0f;
  static constexpr float kJumpDrop = 1.0f;
  static constexpr float kJumpPower = 3.0f;
  static constexpr float kJumpDuration = 2.0f;
  static constexpr float kSinkHeight = -4.0f;
  static constexpr float kSinkDuration = 0.3f;

  // Makes every character built from now on carry a goal state.
  static void Install();

  GoalState();

  void Init(const StateArguments& arg) override;
  void OnStart() override;
  void OnUpdate(glm::vec2 dir) override;
  void OnFrameUpdate() override;
  void OnEnter(engine::Collider& c) override;
  void OnExit(engine::Collider& c) override;

  // For tests and tools.
  bool IsGround() const { return _isGround; }
  bool IsJump() const { return _isjump; }
  float ElaspDistance() const { return _elaspDistance; }
  glm::vec2 PrevDir() const { return _prevDir; }
  const std::vector<engine::Ref<engine::LineRenderer>>& Roads() const { return _roadList; }
  engine::LineRenderer* CurrentRoad() const { return _currentRoad.Get(); }
  engine::TweenHandle JumpSequence() const { return _jumpSequence; }

 private:
  void Move(glm::vec2 dir);
  void CountElaspDistance();
  void Jump(glm::vec2 dir);
  // How far along the last input (in metres per unit of it) the final jump carries: kJumpDistance,
  // or less, so that it comes down in the sea short of the first island in its way.
  float JumpReach(const glm::vec3& from, glm::vec2 dir) const;
  engine::LineRenderer* CreateRoad(const glm::vec3& pos1, const glm::vec3& pos2);

  float _elaspDistance = 0.0f;
  glm::vec3 _prevPos{0.0f};
  [[maybe_unused]] glm::vec3 _prevSnowBallPos{0.0f};  // kept for ice blocks, which the run does not lay
  glm::vec2 _prevDir{0.0f};
  bool _isGround;
  bool _isjump = false;
  [[maybe_unused]] float _iceBlockElaspDistance = 0.0f;
  std::vector<engine::Ref<engine::LineRenderer>> _roadList;
  engine::Ref<engine::LineRenderer> _currentRoad;
  engine::TweenHandle _jumpSequence;
};
