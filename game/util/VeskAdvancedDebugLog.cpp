// VeskAdvancedDebugLog: plain text by severity to the engine log.
#include "game/util/VeskAdvancedDebugLog.h"

#include "engine/platform/Log.h"

// Forwards each message to the engine log at the matching severity. DBLog and AdLog both become
// plain Info entries without a prefix, so the log cannot tell them from Log output. No switch is
// tested in these bodies: a direct call that bypasses the macros writes in every build.
void VeskAdvancedDebugLog::Log(const LogValue& Message) { engine::Log::Info(Message.Text()); }
void VeskAdvancedDebugLog::Log(const LogValue& Message, const engine::Object*) { engine::Log::Info(Message.Text()); }
void VeskAdvancedDebugLog::LogWarning(const LogValue& Message) { engine::Log::Warning(Message.Text()); }
void VeskAdvancedDebugLog::LogWarning(const LogValue& Message, const engine::Object*) {
  engine::Log::Warning(Message.Text());
}
void VeskAdvancedDebugLog::LogError(const LogValue& Message) { engine::Log::Error(Message.Text()); }
void VeskAdvancedDebugLog::LogError(const LogValue& Message, const engine::Object*) {
  engine::Log::Error(Message.Text());
}
void VeskAdvancedDebugLog::DBLog(std::string_view Message) { engine::Log::Info(Message); }
void VeskAdvancedDebugLog::AdLog(std::string_view Message) { engine::Log::Info(Message); }
