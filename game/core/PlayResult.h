// PlayResult: how a play of the in-game scene ended — not yet, won (goal gate or match), lost (the
// match), or the play time ran out.
#pragma once

#include <string_view>

enum class PlayResult { None = 0, Win = 1, Lose = 2, TimeOut = 3 };

// "none", "win", "lose", "timeout".
constexpr std::string_view PlayResultName(PlayResult result) {
  switch (result) {
    case PlayResult::Win: return "win";
    case PlayResult::Lose: return "lose";
    case PlayResult::TimeOut: return "timeout";
    case PlayResult::None: break;
  }
  return "none";
}
