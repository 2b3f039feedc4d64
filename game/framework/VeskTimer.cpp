// Laps read the running engine's game time.
#include "game/framework/VeskTimer.h"

#include "engine/core/Time.h"

// Keeps one lap mark in game seconds, which Start and every reading move to now. With the mark at
// 10, reading at 12.5 returns 2.5.
void VeskTimer::Start() {
  ApplicationLaunchRealTime = std::chrono::system_clock::now();
  CurrentGameTime = static_cast<float>(engine::Time::TimeSinceStart());
}

float VeskTimer::GetElapsedGameTime() {
  const float now = static_cast<float>(engine::Time::TimeSinceStart());
  const float elapsed = now - CurrentGameTime;
  CurrentGameTime = now;
  return elapsed;
}
