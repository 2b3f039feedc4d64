// Registers the path component by name, so templates can carry authored paths.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterPathTypes(TypeRegistry& registry);
}  // namespace engine
