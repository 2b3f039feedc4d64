// PlayerType: whose input a source serves (the player of a character). The numbers are part of the
// saved data (recording file names use the names, settings lists the names).
#pragma once

#include "engine/assets/EnumTraits.h"

namespace Shared::PlaySimulator {

enum class PlayerType { None = 0, Player1 = 1, Player2 = 2, NPC = 3 };

// "Player1" for PlayerType::Player1; "None" for a value outside the enumeration.
const char* PlayerTypeName(PlayerType type);

}  // namespace Shared::PlaySimulator

template <>
struct engine::EnumTraits<Shared::PlaySimulator::PlayerType> {
  using E = Shared::PlaySimulator::PlayerType;
  static constexpr engine::EnumName<E> names[] = {
      {E::None, "None"}, {E::Player1, "Player1"}, {E::Player2, "Player2"}, {E::NPC, "NPC"}};
};
