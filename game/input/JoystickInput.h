// JoystickInput: the input source that reads the on-screen joystick. It yields the stick's
// direction as a unit vector, or (0, 0) at rest and when the joystick is missing or destroyed.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "game/core/IInput.h"

namespace Shared::PlaySimulator {

// Unit vector along `raw`, or (0, 0) when its length is 0.00001 or less: only the direction of a
// stick is passed on, never how far it is pushed.
glm::vec2 NormalizeInput(glm::vec2 raw);

class JoystickInput : public IInput {
 public:
  explicit JoystickInput(engine::Joystick* joystick) : _joystick(joystick) {}
  glm::vec2 GetInput() override;

 private:
  engine::Ref<engine::Joystick> _joystick;
};

}  // namespace Shared::PlaySimulator
