// Registers the animation state machine and its controller asset under the names documents use.
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Component<Animator>("Animator");
  registry.Data<AnimatorController>("AnimatorController");
}

}  // namespace engine
