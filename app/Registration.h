// The one list of every module's type registration (engine and game).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {
void RegisterEverything(engine::TypeRegistry& registry);
}
