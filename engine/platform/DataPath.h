// The application's data folder, where it keeps what must survive a restart (preferences, saved
// state): $XDG_DATA_HOME/snowroll, else ~/.local/share/snowroll; /persistent in the browser (a
// folder the page backs with browser storage). Settable, for tests and for a command-line option.
#pragma once

#include <string>

namespace engine {

class DataPath {
 public:
  // The folder in use (not created until something is written there).
  static const std::string& Get();
  static void Set(std::string path);
  // Back to the platform's default.
  static void Reset();
  static std::string Default();
};

}  // namespace engine
