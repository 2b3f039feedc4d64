// Registers the physics components by name with their authored fields, so scene and template
// documents can create them. Compiled once the type registry is part of the build.
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Component<BoxCollider>("BoxCollider");
  registry.Component<SphereCollider>("SphereCollider");
  registry.Component<CapsuleCollider>("CapsuleCollider");
  registry.Component<CharacterController>("CharacterController");
}

}  // namespace engine
