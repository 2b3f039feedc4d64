// Command-line options of the `snowroll` executable (desktop window, headless runner, screenshots).
// Parsing never exits or throws: a bad option comes back as an error naming it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace app {

enum class InputMode { Scene, Forward, Random, Bot };

struct Options {
  bool headless = false;
  bool help = false;
  std::string scene = "Ingame";
  std::optional<double> seconds;  // game seconds to run
  bool untilClear = false;
  std::optional<int> plays;
  std::optional<int> stage;  // stored stage number to start from
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string assetsDir;
  std::vector<std::string> sets;  // "Asset.Field=VALUE"
  std::string replay;
  std::string record;
  std::string report;  // file or "-"
  std::string trace;
  InputMode input = InputMode::Scene;
  bool quiet = false;
  std::string screenshot;
  int frames = 60;
};

engine::Result<Options> ParseOptions(const std::vector<std::string>& args);

// One "Asset.Field=VALUE" data override, split into its parts.
struct Override {
  std::string asset;
  std::string field;
  std::string value;
};
// The parts of `assignment`; an error when it is not of the form Asset.Field=VALUE (asset and
// field not empty; the value may be).
engine::Result<Override> SplitOverride(const std::string& assignment);

const char* Usage();

// The longest a headless play may take when nothing else bounds it: a single run stops there, and
// with --plays a play (with its bonus run) that has not ended by then counts as stalled.
constexpr double kMaxHeadlessSeconds = 600;

}  // namespace app
