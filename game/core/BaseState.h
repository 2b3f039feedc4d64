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

  std::shared_ptr<CharaModel> _model;
  engine::Ref<CharaView> _view;
  engine::Ref<engine::CharacterController> _controller;
  engine::Ref<engine::Transform> _transform;
};
