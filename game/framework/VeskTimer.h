// VeskTimer: a lap timer in game time. GetElapsedGameTime gives the game time since the lap began
// and begins a new lap; a fresh timer's first lap began at game time 0.
#pragma once

#include <chrono>

class VeskTimer {
 public:
  // Wall-clock time of Start (unset until then).
  std::chrono::system_clock::time_point ApplicationLaunchRealTime{};
  // Game time, in seconds, at which the current lap began.
  float CurrentGameTime = 0.0f;

  void Start();
  float GetElapsedGameTime();
};
