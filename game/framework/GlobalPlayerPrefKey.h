// Keys of the values the game keeps in the preference store.
#pragma once

class GlobalPlayerPrefKey {
 public:
  // The stage number (the same text as the in-game scene's name).
  static constexpr const char* CurrentStageNum = "Ingame";
};
