// TagName: collider tags the character parts test. (The goal's tag, "Goal", is tested directly by
// the character view-model.)
#pragma once

#include <string_view>

struct TagName {
  static constexpr std::string_view Block = "Block";
  static constexpr std::string_view BlockForceReceiver = "BlockForceReceiver";
  static constexpr std::string_view GimmickStart = "GimmickStart";
  static constexpr std::string_view GimmickEnd = "GimmickEnd";
  static constexpr std::string_view Ground = "Ground";
  // The end of a battle stage's last field: touching it starts the match.
  static constexpr std::string_view BattleGate = "BattleGate";
};
