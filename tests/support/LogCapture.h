// Collects the engine log's lines while it lives (the log goes back to standard error after).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;
};

}  // namespace testing_support
