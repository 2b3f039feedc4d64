// Names of the game's scenes.
#pragma once

class GlobalSceneName {
 public:
  static constexpr const char* INGAME = "Ingame";
  // The goal run, where a won stage's bonus run is played.
  static constexpr const char* GOAL = "Goal";
};
