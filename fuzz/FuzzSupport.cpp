// One engine, one scratch folder, no log output.
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace fuzz {

// Gives the fuzz targets a process-wide engine and a scratch folder named after the process id, so
// parallel runs do not share files. Prepare takes its data folder from Scratch, and both do their
// work on the first call only. A failed set-up or file write aborts.
void Prepare() {
  // Never destroyed: the engine outlives the program's static objects it uses at exit.
  static engine::Engine* engine = nullptr;
  if (engine) return;
  // Set before the engine is made, so that messages from its start-up are dropped too.
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine = new engine::Engine();
  app::StartSettings settings;
  settings.dataDir = Scratch() + "/data";
  if (engine::Status s = app::PrepareEngine(*engine, settings); !s) {
    std::fprintf(stderr, "fuzz: %s\n", s.ErrorMessage().c_str());
    std::abort();
  }
}

const std::string& Scratch() {
  static const std::string* folder = [] {
    // Never freed, because the exit handler below still reads the path through Scratch().
    auto* f = new std::string(
        (std::filesystem::temp_directory_path() / ("snowroll-fuzz-" + std::to_string(getpid()))).string());
    std::filesystem::create_directories(*f);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Scratch(), ec);
    });
    return f;
  }();
  return *folder;
}

std::string WriteScratch(const std::string& relative, const uint8_t* data, size_t size) {
  const std::filesystem::path file = std::filesystem::path(Scratch()) / relative;
  std::filesystem::create_directories(file.parent_path());
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) std::abort();
  // Empty input skips the write and leaves an empty file.
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return file.string();
}

std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
