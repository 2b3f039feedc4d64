// Game states written into analytics event ids by their member names.
#pragma once

#include <string>

enum class GameState {
  None = 0,
  Start = 1,
  Play = 2,
  TimeOut = 3,
  GameOver = 4,
  Lose = 5,
  Clear = 6,
  Retry = 7,
  Finish = 8,
  Skip = 9,
  Pause = 10,
};

// The member name, or the number for a value outside the enumeration ("42").
std::string GameStateName(GameState state);
