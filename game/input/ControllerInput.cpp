// Controller source: the two named axes of the input settings.
#include "game/input/ControllerInput.h"

#include "engine/input/Input.h"
#include "game/input/JoystickInput.h"

namespace Shared::PlaySimulator {

glm::vec2 ControllerInput::GetInput() {
  engine::Input& input = engine::Input::Of();
  return NormalizeInput(glm::vec2(input.GetAxis(kHorizontalAxis), input.GetAxis(kVerticalAxis)));
}

}  // namespace Shared::PlaySimulator
