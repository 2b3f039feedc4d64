/*
 * Ties the name "PathCreator" to its component class in the given type registry.
 */
#include "engine/path/PathTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/path/PathCreator.h"

namespace engine {

void RegisterPathTypes(TypeRegistry& registry) { registry.Component<PathCreator>("PathCreator"); }

}  // namespace engine
