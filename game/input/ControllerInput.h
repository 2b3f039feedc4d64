// ControllerInput: the input source that reads a game controller (or the keyboard) through the
// input axes "HorizontalStick" and "VerticalStick" of the input settings; a unit vector or (0, 0).
#pragma once

#include <glm/glm.hpp>

#include "game/core/IInput.h"

namespace Shared::PlaySimulator {

class ControllerInput : public IInput {
 public:
  static constexpr const char* kHorizontalAxis = "HorizontalStick";
  static constexpr const char* kVerticalAxis = "VerticalStick";

  glm::vec2 GetInput() override;
};

}  // namespace Shared::PlaySimulator
