// Registration of the game's foundation types (parameter singleton, data records, framework
// components) with the type registry, so scenes and data files can name them.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterGameCoreTypes(engine::TypeRegistry& registry);
