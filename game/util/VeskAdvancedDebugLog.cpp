// VeskAdvancedDebugLog: plain text by severity to the engine log, the context object kept in the entry.
#include "game/util/VeskAdvancedDebugLog.h"

#include "engine/platform/Log.h"

// Sends each message's text to the engine log at the severity its function is named for. The
// one-argument forms use the log's own call for that severity, while the forms with an object go
// through Write, which gets the level and the object pointer exactly as passed in.
void VeskAdvancedDebugLog::Log(const LogValue& Message) { engine::Log::Info(Message.Text()); }
void VeskAdvancedDebugLog::Log(const LogValue& Message, const engine::Object* Context) {
  engine::Log::Write(engine::LogLevel::Info, Message.Text(), Context);
}
void VeskAdvancedDebugLog::LogWarning(const LogValue& Message) { engine::Log::Warning(Message.Text()); }
void VeskAdvancedDebugLog::LogWarning(const LogValue& Message, const engine::Object* context) {
  engine::Log::Write(engine::LogLevel::Warning, Message.Text(), context);
}
void VeskAdvancedDebugLog::LogError(const LogValue& Message) { engine::Log::Error(Message.Text()); }
void VeskAdvancedDebugLog::LogError(const LogValue& Message, const engine::Object* Context) {
  engine::Log::Write(engine::LogLevel::Error, Message.Text(), Context);
}
// Takes a string view instead of a LogValue, so the text reaches the log at Info without a
// conversion.
void VeskAdvancedDebugLog::DBLog(std::string_view Message) { engine::Log::Info(Message); }
void VeskAdvancedDebugLog::AdLog(std::string_view Message) { engine::Log::Info(Message); }
