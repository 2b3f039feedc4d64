// Preferences: small values kept by key across restarts (integers and strings), in
// "<data path>/preferences.json". Every change is written at once, atomically, so a crash never
// leaves half a file. A file that cannot be read is moved aside to "preferences.json.corrupt"
// (reported once in the log) and the store starts empty, rather than losing it silently.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Result.h"

namespace engine {

class Preferences {
 public:
  // A store kept in `file`, loaded now.
  explicit Preferences(std::string file);

  // The store of the application, in the current data path (opened again if the path changed).
  static Preferences& Shared();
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

  std::string _file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
  bool _reportedWriteFailure = false;
  bool _keepOffDisk = false;  // an unreadable file could not be moved aside
};

}  // namespace engine
