// BaseState: the base of every behaviour state. It keeps the character's model, view, mover and
// transform (handed over once by Init) and does nothing on any event; concrete states override
// the events they react to.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/core/CharaModel.h"
#include "game/core/CharaView.h"
#include "game/core/IState.h"
#include "game/core/StateArguments.h"

class BaseState : public IState {
 public:
  // Degrees per second the snowball rolls while the character runs or rides it.
  static constexpr float kSnowBallRollSpeed = 200.0f;

  ~BaseState() override = default;

  // Copies the four references of `arg`.
  virtual void Init(const StateArguments& arg);
  void OnStart() override {}
  void OnEnd() override {}
  void OnUpdate(glm::vec2 /*dir*/) override {}
  void OnFrameUpdate() override {}
  void OnEnter(engine::Collider& /*c*/) override {}
  void OnExit(engine::Collider& /*c*/) override {}

 protected:
  BaseState() = default;

  // After a crossing: the model moves to the next field (if there is one) and back to running.
  void EnterNextField();
  // Moves the character through its kinematic mover, or its transform when it has none.
  void MoveBy(const glm::vec3& displacement);
  // One running step of `step` seconds: turns the facing toward (dir.x, 0, dir.y) by at most the
  // general turning speed, then moves along the new facing at the model's speed. Needs a model
  // and a transform.
  void TurnAndRun(glm::vec2 dir, float step);

  std::shared_ptr<CharaModel> _model;
  engine::Ref<CharaView> _view;
  engine::Ref<engine::CharacterController> _controller;
  engine::Ref<engine::Transform> _transform;
};
