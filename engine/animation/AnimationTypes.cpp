// Registers the animation state machine under the name documents use for it.
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) { registry.Component<Animator>("Animator"); }

}  // namespace engine
