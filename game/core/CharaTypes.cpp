// Registers the character's presentation components by the names templates use.
#include "game/core/CharaTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/CharaPoseAnimator.h"
#include "game/core/CharaView.h"
#include "game/core/CharacterAnimator.h"
#include "game/core/SnowBallView.h"

// Templates refer to components by these strings, so changing one means changing the data that
// uses it. CharaPoseAnimator is registered here too, beside the three the header lists.
void RegisterCharaTypes(engine::TypeRegistry& registry) {
  registry.Component<CharaView>("CharaView");
  registry.Component<SnowBallView>("SnowBallView");
  registry.Component<CharacterAnimator>("CharacterAnimator");
  registry.Component<CharaPoseAnimator>("CharaPoseAnimator");
}
