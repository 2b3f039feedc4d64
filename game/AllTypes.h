// The one list of every module's type registration (engine and game): what a program or test calls
// so that scenes and templates can name any component or data type.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterAllTypes(engine::TypeRegistry& registry);
