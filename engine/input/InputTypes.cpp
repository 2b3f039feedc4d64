// Input types for the registry: nothing to register yet (the joystick is a UI component).
#include "engine/input/InputTypes.h"

namespace engine {

void RegisterInputTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace engine
