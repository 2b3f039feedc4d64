// The engine log: one line per message, with a level, to standard error (the browser console on the
// web). It can be switched off as a whole; errors of loading and data are still returned as values.
// An entry may name the scene object it is about (its context): the entry keeps the object's id
// (Object::Find gives the object while it lives) and its name at the time of the entry.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogContext {
  ObjectId id;
  std::string name;
};

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::optional<LogContext> context;  // none when the entry names no (live) object
};

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  // With the object the entry is about (nullptr or a destroyed object: no context).
  static void Write(LogLevel level, std::string_view message, const Object* context);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Replaces where lines go (tests capture them); an empty sink restores standard error.
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
  // Receives whole entries, context included (instead of the line sink and standard error).
  using EntrySink = std::function<void(const LogEntry&)>;
  static void SetEntrySink(EntrySink sink);
};

}  // namespace engine
