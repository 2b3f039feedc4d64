// The shared part of the behaviour states: taking over the character's references, the step
// onto the next field after a crossing, and moving and turning the character.
#include "game/core/BaseState.h"

#include "engine/math/Vector.h"
#include "game/core/Parameter.h"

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

void BaseState::MoveBy(const glm::vec3& displacement) {
  if (engine::CharacterController* controller = _controller.Get()) {
    controller->Move(displacement);
  } else if (engine::Transform* t = _transform.Get()) {
    t->Translate(displacement);
  }
}

void BaseState::TurnAndRun(glm::vec2 dir, float step) {
  engine::Transform* t = _transform.Get();
  if (!t || !_model) return;
  const GeneralData* general = Parameter::I() ? Parameter::I()->General() : nullptr;
  const float rotateSpeed = general ? general->RotateSpeed : 0.0f;
  const glm::vec3 forward =
      engine::RotateTowards(t->Forward(), glm::vec3(dir.x, 0.0f, dir.y), rotateSpeed * step, 0.0f);
  t->SetForward(forward);
  MoveBy(forward * _model->MoveSpeed() * step);
}
