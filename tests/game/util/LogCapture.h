// Captures the engine log's lines for the logging-front tests.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Installs itself as the log's sink and keeps each entry in arrival order. The sink holds this
// object's address, so the capture must not be moved or copied while it is alive.
struct LogCapture {
  struct Entry {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Entry> entries;

  LogCapture() {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      entries.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
};
