// The application's data folder, where it keeps what must survive a restart (preferences, saved
// state): $XDG_DATA_HOME/snowroll, else ~/.local/share/snowroll; /persistent in the browser (a
// folder the page backs with browser storage). Each engine has its own (a service), settable for
// tests and for a command-line option, so that two engines in one process never see each other's.
#pragma once

#include <string>

#include "engine/core/Service.h"

namespace engine {

class Engine;

class DataPath : public Service {
 public:
  explicit DataPath(Engine&) : _path(Default()) {}

  // The running engine's (created on first use, at the platform's default).
  static DataPath& Of();

  // The folder in use (not created until something is written there).
  const std::string& Get() const { return _path; }
  void Set(std::string path) { _path = std::move(path); }
  // Back to the platform's default.
  void Reset() { _path = Default(); }
  // The platform's default folder (read from the environment each time).
  static std::string Default();

 private:
  std::string _path;
};

}  // namespace engine
