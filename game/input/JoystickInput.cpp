// Joystick source and the normalisation both stick sources share.
#include "game/input/JoystickInput.h"

#include <cmath>

namespace Shared::PlaySimulator {

glm::vec2 NormalizeInput(glm::vec2 raw) {
  const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
  if (!(length > 0.00001f) || !std::isfinite(length)) return glm::vec2(0.0f);
  return raw / length;
}

glm::vec2 JoystickInput::GetInput() {
  engine::Joystick* joystick = _joystick.Get();
  if (joystick == nullptr) return glm::vec2(0.0f);
  return NormalizeInput(joystick->Direction());
}

}  // namespace Shared::PlaySimulator
