// StateArguments: what every behaviour state is handed once when its character is set up — the
// character's model, its view, its kinematic character mover and its root transform.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/core/CharaModel.h"
#include "game/core/CharaView.h"

class StateArguments {
 public:
  StateArguments(std::shared_ptr<CharaModel> model, engine::Ref<CharaView> view,
                 engine::Ref<engine::CharacterController> con, engine::Ref<engine::Transform> t)
      : _model(std::move(model)), _view(view), _controller(con), _transform(t) {}

  const std::shared_ptr<CharaModel>& Model() const { return _model; }
  const engine::Ref<CharaView>& View() const { return _view; }
  const engine::Ref<engine::CharacterController>& Controller() const { return _controller; }
  const engine::Ref<engine::Transform>& Transform() const { return _transform; }

 private:
  std::shared_ptr<CharaModel> _model;
  engine::Ref<CharaView> _view;
  engine::Ref<engine::CharacterController> _controller;
  engine::Ref<engine::Transform> _transform;
};
