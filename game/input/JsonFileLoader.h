// JsonFileLoader: reads and writes a record as a JSON file. Save pretty-prints with 4-space indents
// and replaces the file atomically (temporary file + rename), creating missing folders. Load refuses
// files over Limits::kMaxRecordingBytes (room for the longest recording the recorder makes) and text that is not JSON, and lets the record check its shape. A missing
// file is its own error kind, so a caller can tell "no recording" from "a broken one".
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Limits.h"
#include "engine/core/Result.h"

namespace Shared::PlaySimulator {

class JsonFileLoader {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = static_cast<std::uintmax_t>(engine::Limits::kMaxRecordingBytes);

  static bool Exists(const std::string& path);
  // The parsed document of `path`; errors name the file.
  static engine::Result<nlohmann::json> LoadJson(const std::string& path);
  static engine::Status SaveJson(const std::string& path, const nlohmann::json& json);

  // T provides `nlohmann::json ToJson() const` and `static Result<T> FromJson(const json&, where)`.
  template <class T>
  engine::Result<T> Load(const std::string& path) const {
    engine::Result<nlohmann::json> json = LoadJson(path);
    if (!json) return json.TakeError();
    return T::FromJson(json.Value(), path);
  }
  template <class T>
  engine::Status Save(const std::string& path, const T& data) const {
    return SaveJson(path, data.ToJson());
  }
};

}  // namespace Shared::PlaySimulator
