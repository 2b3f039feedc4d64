/*
 * Sends each message to exactly one outlet: the entry sink if one is set, else the line sink, else
 * standard error. The level shortcuts and the overload without context all end in the last Write,
 * the one place that tests the on/off switch. The switch and both sinks are shared by the whole
 * process.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = true;
Log::Sink& SinkRef() {
  static Log::Sink sink;
  return sink;
}
Log::EntrySink& EntrySinkRef() {
  static Log::EntrySink sink;
  return sink;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) { Write(level, message, nullptr); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  if (!gEnabled) return;
  // Comes before any use of the pointer, so Id() and Name() are asked of a live object only.
  if (context != nullptr && !Object::IsLive(context)) context = nullptr;
  if (EntrySinkRef()) {
    LogEntry entry{level, std::string(message), std::nullopt};
    if (context) entry.context = LogContext{context->Id(), context->Name()};
    EntrySinkRef()(entry);
    return;
  }
  if (SinkRef()) {
    SinkRef()(level, message);
    return;
  }
  // The "%.*s" form prints by length, because a string_view need not end in a zero byte.
  if (context)
    std::fprintf(stderr, "%s: %.*s (on '%s')\n", LevelName(level), static_cast<int>(message.size()), message.data(),
                 context->Name().c_str());
  else
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::IsEnabled() { return gEnabled; }
void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }
void Log::SetEntrySink(EntrySink sink) { EntrySinkRef() = std::move(sink); }

}  // namespace engine
