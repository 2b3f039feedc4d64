// How the benchmarks that play the real game prepare their engines: a fixed seed, so every
// iteration lays out and plays the same stage, and a data folder of the process's own (removed
// at exit), so a won play neither moves the stored stage on for the next iteration nor touches
// the player's own preferences.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Bootstrap.h"

namespace bench {

inline const std::string& ScratchDataDir() {
  // Never destroyed, so the clean-up at exit still has the path.
  static const std::string* dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "snowroll-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("snowroll bench: cannot make a data folder in the temporary directory");
      std::exit(3);
    }
    return new std::string(pattern);
  }();
  static const bool cleanUp = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*dir, ignored);
    });
    return true;
  }();
  static_cast<void>(cleanUp);
  return *dir;
}

inline app::StartSettings BenchStart(unsigned seed = 1) {
  app::StartSettings start;
  start.dataDir = ScratchDataDir();
  start.seeded = true;
  start.seed = seed;
  return start;
}

}  // namespace bench
