// Helpers for whole-play tests: run the headless runner in process or as the built executable,
// and read back its report and per-step trace.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace integration {

struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

// Parses `args` as the executable would (without the program name) and runs the headless
// runner in this process. A parse error gives code 2 with the message in `err`.
RunResult RunInProcess(const std::vector<std::string>& args);

// Runs the built `snowroll` executable with `args`; stdout and stderr are captured via files
// in `scratch`.
RunResult RunExecutable(const std::vector<std::string>& args, const std::filesystem::path& scratch);

// A JSON document from a file; discarded (is_discarded()) when missing or malformed.
nlohmann::json ReadJson(const std::filesystem::path& file);

// One JSON object per line; an unreadable line fails the calling test.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file);

// The built-in asset folder the tests play.
std::filesystem::path AssetRoot();

// Numbers and vectors of a trace or report line.
double Num(const nlohmann::json& j, const char* key);
double At(const nlohmann::json& j, const char* key, size_t index);

}  // namespace integration
