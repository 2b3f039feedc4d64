// Captures the engine log's entries (level, text and the context object's name, if any) for the
// logging-front tests.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

struct LogCapture {
  struct Entry {
    engine::LogLevel level;
    std::string text;
    std::string context;  // the context object's name; "" without one
  };
  std::vector<Entry> entries;

  LogCapture() {
    engine::Log::SetEnabled(true);
    engine::Log::SetEntrySink([this](const engine::LogEntry& e) {
      entries.push_back({e.level, e.message, e.context ? e.context->name : std::string()});
    });
  }
  ~LogCapture() { engine::Log::SetEntrySink({}); }
};
