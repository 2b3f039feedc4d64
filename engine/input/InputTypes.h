// Registration of the input module's types with the type registry. The input service is not a
// component; its settings are read from "Settings/InputSettings" by the service itself.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
