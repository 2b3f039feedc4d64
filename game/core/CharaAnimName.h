// CharaAnimName: state names of the character's animation state machine.
#pragma once

#include <string_view>

// BaseStatePose matches the base layer's state against these names, and Push is looked up as a
// layer of its own, so spelling must match exactly.
struct CharaAnimName {
  static constexpr std::string_view Idle = "Idle";
  static constexpr std::string_view Walk = "Walk";
  static constexpr std::string_view Run = "Run";
  static constexpr std::string_view Push = "Push";
  static constexpr std::string_view Circus = "Circus";
  static constexpr std::string_view Jump = "Jump";
  static constexpr std::string_view ArmWrestling = "ArmWrestling";
};
