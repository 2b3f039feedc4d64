// Names of the game's scenes.
#pragma once

class GlobalSceneName {
 public:
  static constexpr const char* INGAME = "Ingame";
};
