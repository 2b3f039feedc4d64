// Registration of the animation components with the type registry, so scenes and templates can
// create them by name with their authored layers and transitions.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
