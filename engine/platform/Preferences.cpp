// The preference store as a flat JSON object of integers and strings.
#include "engine/platform/Preferences.h"

#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

Preferences::Preferences(std::string file) : _file(std::move(file)) { Reload(); }
Preferences::Preferences(Engine& engine) : Preferences(FileIn(engine.Of<DataPath>().Get())) {}

std::string Preferences::FileIn(const std::string& dataPath) { return dataPath + "/preferences.json"; }

Preferences& Preferences::Of() { return Of(Engine::Current()); }

// The path is compared on every call, so after a change of data folder the same store object loads
// the new folder's file and drops the values of the old one.
Preferences& Preferences::Of(Engine& engine) {
  Preferences& preferences = engine.Of<Preferences>();
  std::string file = FileIn(engine.Of<DataPath>().Get());
  if (preferences.File() != file) preferences.Open(std::move(file));
  return preferences;
}

// Both flags describe the file used before, so they are cleared first; Reload may set _keepOffDisk
// again for the new one.
void Preferences::Open(std::string file) {
  _file = std::move(file);
  _reportedWriteFailure = false;
  _keepOffDisk = false;
  Reload();
}

void Preferences::Reload() {
  _values.clear();
  std::error_code ec;
  // A first run has no file yet: that is an empty store, with nothing to report or move aside.
  if (!std::filesystem::exists(_file, ec)) return;
  Result<std::string> text = ReadWholeFile(_file);
  std::string problem;
  if (!text) {
    problem = text.ErrorMessage();
  } else {
    // The last argument turns exceptions off, so a syntax error gives a discarded value to test
    // instead of a throw.
    nlohmann::json json = nlohmann::json::parse(text.Value(), nullptr, false);
    if (json.is_discarded()) {
      problem = "malformed JSON";
    } else if (!json.is_object()) {
      problem = "expected an object of keys";
    } else {
      // Stops at the first bad key. The values taken before it are cleared further down, so a file
      // is loaded whole or not at all.
      for (auto it = json.begin(); it != json.end() && problem.empty(); ++it) {
        const auto& v = it.value();
        // The range is checked in 64 bits before narrowing: 3000000000 is a JSON integer but above
        // int's 2147483647, so it counts as a problem instead of turning into another number.
        if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
            v.get<int64_t>() <= std::numeric_limits<int>::max()) {
          _values[it.key()] = static_cast<int>(v.get<int64_t>());
        } else if (v.is_string()) {
          _values[it.key()] = v.get<std::string>();
        } else {
          problem = "key '" + it.key() + "': expected an integer or a string";
        }
      }
    }
  }
  if (problem.empty()) return;
  _values.clear();
  const std::string kept = _file + ".corrupt";
  // Replaces an earlier .corrupt file, so only the latest unreadable one is kept.
  std::filesystem::rename(_file, kept, ec);
  if (ec) {
    // The unreadable file stays where it is: never write over it, keep changes in memory only.
    _keepOffDisk = true;
    Log::Error("PREFERENCES: " + _file + ": " + problem + "; it could not be moved to " + kept + " (" +
               ec.message() + "), so it is left untouched and changes are not saved this run");
    return;
  }
  Log::Warning("PREFERENCES: " + _file + ": " + problem + "; kept as " + kept + " and started empty");
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  auto it = _values.find(key);
  // The kind is checked first because std::get throws when the variant holds the other one.
  if (it == _values.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(defaultValue);
  return std::get<std::string>(it->second);
}

void Preferences::SetInt(std::string_view key, int value) {
  _values[std::string(key)] = value;
  Changed();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = std::string(value);
  Changed();
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  Changed();
}

void Preferences::DeleteAll() {
  _values.clear();
  Changed();
}

Status Preferences::Save() {
  // Keeps every later change from overwriting the file that Reload could neither read nor move.
  if (_keepOffDisk) return MakeError("PREFERENCES: " + _file + " holds an unreadable file that could not be moved aside; not written");
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    if (std::holds_alternative<int>(value)) {
      json[key] = std::get<int>(value);
    } else {
      json[key] = std::get<std::string>(value);
    }
  }
  // The replace handler writes U+FFFD for invalid UTF-8 in a string; the default handler would
  // throw.
  Status s = WriteFileAtomically(_file, json.dump(4, ' ', false, nlohmann::json::error_handler_t::replace));
#ifdef __EMSCRIPTEN__
  // Push the browser's in-memory copy of /persistent to its backing storage.
  if (s) EM_ASM(if (typeof FS !== 'undefined' && FS.syncfs) FS.syncfs(false, function(e) {}););
#endif
  return s;
}

// A run of failed writes is logged once, and a success arms the report again: fail, fail, succeed,
// fail gives two log lines.
void Preferences::Changed() {
  Status s = Save();
  if (s) {
    _reportedWriteFailure = false;
  } else if (!_reportedWriteFailure) {
    _reportedWriteFailure = true;
    Log::Error("PREFERENCES: " + s.ErrorMessage());
  }
}

}  // namespace engine
