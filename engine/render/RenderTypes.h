// Registration of the render components and the Material data type with the type registry, so
// that scenes and templates can create them by name.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
