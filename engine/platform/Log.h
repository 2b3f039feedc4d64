// The engine log: one line per message, with a level, to standard error (the browser console on the
// web). It can be switched off as a whole; errors of loading and data are still returned as values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Replaces where lines go (tests capture them); an empty sink restores standard error.
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
};

}  // namespace engine
