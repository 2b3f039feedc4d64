// Preferences: small values kept by key across restarts (integers and strings), in
// "<data path>/preferences.json". Every change is written at once, atomically, so a crash never
// leaves half a file. A file that cannot be read is moved aside to "preferences.json.corrupt"
// (reported once in the log) and the store starts empty, rather than losing it silently.
// Each engine has its own store, reached with Preferences::Of (opened on first use) or
// Engine::Find<Preferences>: two engines in one process share values only through the file, when
// their data paths are the same folder. Each reads the file when it opens it, so two engines alive
// at once on one folder behave as two processes do: the file stays whole, the last writer's
// values are the ones in it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"

namespace engine {

class Preferences : public Service {
 public:
  // A store kept in `file`, loaded now.
  explicit Preferences(std::string file);
  // The engine's store, in the engine's data path.
  explicit Preferences(Engine& engine);

  // The running engine's (or `engine`'s) store, in that engine's data path (opened again there if
  // the path changed since).
  static Preferences& Of();
  static Preferences& Of(Engine& engine);
  static std::string FileIn(const std::string& dataPath);

  // A value of the other kind under the key reads as missing.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file (changes already do); the error names the file.
  Status Save();
  // Reads the file again, dropping unsaved state.
  void Reload();
  const std::string& File() const { return _file; }

 private:
  void Changed();
  void Open(std::string file);

  std::string _file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
  bool _reportedWriteFailure = false;
  bool _keepOffDisk = false;  // an unreadable file could not be moved aside
};

}  // namespace engine
