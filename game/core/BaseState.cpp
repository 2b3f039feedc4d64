// The shared part of the behaviour states: taking over the character's references, and the step
// onto the next field after a crossing.
#include "game/core/BaseState.h"

void BaseState::Init(const StateArguments& arg) {
  _model = arg.Model();
  _view = arg.View();
  _controller = arg.Controller();
  _transform = arg.Transform();
}

void BaseState::EnterNextField() {
  if (!_model) return;
  _model->NextField();
  _model->SetState(CharaStateType::Normal);
}
