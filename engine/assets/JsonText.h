// Parsing JSON text without exceptions, with the line and column of a syntax error.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Describe.h"
#include "engine/core/Result.h"

namespace engine {

// Parses `text`; the error reads "<label>: malformed JSON at line L, column C: <what was wrong>".
Result<Json> ParseJson(std::string_view text, std::string_view label);
// A JSON file; errors name the file (and line and column when malformed).
Result<Json> ReadJsonFile(const std::string& file);
// The same, parsed once per process for each content of the file (FileCache.h): engines that read
// the same unchanged file share one tree, which nobody may change.
Result<std::shared_ptr<const Json>> ReadSharedJsonFile(const std::string& file);

}  // namespace engine
