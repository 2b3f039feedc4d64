// Registration of the physics components with the type registry, so scenes and templates can
// create them by name with their authored fields.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
