// CharaAnimParameter: parameter names of the character's animation state machine.
#pragma once

#include <string_view>

struct CharaAnimParameter {
  static constexpr std::string_view StartArmWrestling = "StartArmWrestling";
};
