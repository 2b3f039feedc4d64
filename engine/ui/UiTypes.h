// Registration of the UI components with the type registry, so that scenes and templates can
// create them by name.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
