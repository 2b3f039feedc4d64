// Named input axes ("HorizontalStick", "VerticalStick"...) as the input-settings asset
// ("Settings/InputSettings") defines them: each axis reads keys (positive and negative) and one
// gamepad axis. Parsing checks every member and names the file and member it refuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/input/InputBackend.h"
#include "engine/input/Key.h"

namespace engine {

struct InputAxis {
  std::string name;
  std::vector<Key> positiveKeys;
  std::vector<Key> negativeKeys;
  GamepadAxis gamepadAxis = GamepadAxis::None;
  bool invert = false;    // flips the gamepad axis (sticks report y down-positive)
  float deadZone = 0.19f;  // gamepad values with a smaller magnitude read as 0
};

class InputSettings {
 public:
  std::vector<InputAxis> axes;

  const InputAxis* Find(std::string_view name) const;

  // The settings the engine uses when no asset is found: the two stick axes over the left stick,
  // the arrow keys and WASD.
  static InputSettings Defaults();
  // Parses the JSON text of a settings asset; `fileName` names it in errors.
  static Result<InputSettings> Parse(std::string_view text, std::string_view fileName);
  static Result<InputSettings> LoadFile(const std::string& path);
};

std::string_view GamepadAxisName(GamepadAxis axis);

}  // namespace engine
