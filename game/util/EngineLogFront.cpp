// EngineLogFront: the engine log's full shape, written through engine::Log.
#include "game/util/EngineLogFront.h"

#include <string>

#include "engine/platform/Log.h"

// Turns each logging call into an engine::Log entry: a plain value goes in as its Text(), while a
// format string is first expanded by FormatComposite. Overloads without a context object use the
// per-level functions; those with one go through Log::Write, which takes level, text and object
// together.
void EngineLogFront::Log(const LogValue& Message) { engine::Log::Info(Message.Text()); }
void EngineLogFront::Log(const LogValue& Message, const engine::Object* Context) {
  engine::Log::Write(engine::LogLevel::Info, Message.Text(), Context);
}
void EngineLogFront::LogError(const LogValue& Message) { engine::Log::Error(Message.Text()); }
void EngineLogFront::LogError(const LogValue& Message, const engine::Object* Context) {
  engine::Log::Write(engine::LogLevel::Error, Message.Text(), Context);
}
void EngineLogFront::LogWarning(const LogValue& Message) { engine::Log::Warning(Message.Text()); }
void EngineLogFront::LogWarning(const LogValue& Message, const engine::Object* Context) {
  engine::Log::Write(engine::LogLevel::Warning, Message.Text(), Context);
}
void EngineLogFront::Assert(bool, const LogValue&) {}
void EngineLogFront::LogFormat(std::string_view format, std::initializer_list<LogValue> args) {
  engine::Log::Info(FormatComposite(format, args));
}
void EngineLogFront::LogFormat(const engine::Object* context, std::string_view format,
                               std::initializer_list<LogValue> args) {
  engine::Log::Write(engine::LogLevel::Info, FormatComposite(format, args), context);
}
// Only what() reaches the entry, so the exception's type is not recorded: std::runtime_error("disk
// full") is logged as "Exception: disk full".
void EngineLogFront::LogException(const std::exception& e) {
  std::string text = "Exception: ";
  text += e.what();
  engine::Log::Error(text);
}
