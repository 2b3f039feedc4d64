// Names of the player types, as recording file names spell them.
#include "game/input/PlayerType.h"

namespace Shared::PlaySimulator {

const char* PlayerTypeName(PlayerType type) {
  for (const auto& entry : engine::EnumTraits<PlayerType>::names)
    if (entry.value == type) return entry.name;
  return "None";
}

}  // namespace Shared::PlaySimulator
