// VeskAdvancedDebugLog: logging front that forwards plain text by severity, each severity under its
// own switch. Call through the macros (a switch not defined removes the call and its arguments):
//   VESK_ADVANCED_LOG(msg [, context])          (Vesk_DEBUG_LOG)
//   VESK_ADVANCED_LOG_WARNING(msg [, context])  (Vesk_DEBUG_LOG_WARNING)
//   VESK_ADVANCED_LOG_ERROR(msg [, context])    (Vesk_DEBUG_LOG_ERROR)
//   VESK_ADVANCED_DB_LOG(msg)  (DEBUG_DB_LOG)    VESK_ADVANCED_AD_LOG(msg)  (DEBUG_Ad_LOG)
// A message is any value with a text form (LogValue); a context object is kept in the entry.
#pragma once

#include <string_view>

#include "game/util/LogSwitch.h"
#include "game/util/LogValue.h"

class VeskAdvancedDebugLog {
 public:
  static void Log(const LogValue& Message);
  static void Log(const LogValue& Message, const engine::Object* Context);
  static void LogWarning(const LogValue& Message);
  static void LogWarning(const LogValue& Message, const engine::Object* context);
  static void LogError(const LogValue& Message);
  static void LogError(const LogValue& Message, const engine::Object* Context);
  static void DBLog(std::string_view Message);
  static void AdLog(std::string_view Message);
};

#define VESK_ADVANCED_LOG(...) VESK_LOG_CALL(VESK_SWITCH_Vesk_DEBUG_LOG, ::VeskAdvancedDebugLog::Log(__VA_ARGS__))
#define VESK_ADVANCED_LOG_WARNING(...) \
  VESK_LOG_CALL(VESK_SWITCH_Vesk_DEBUG_LOG_WARNING, ::VeskAdvancedDebugLog::LogWarning(__VA_ARGS__))
#define VESK_ADVANCED_LOG_ERROR(...) \
  VESK_LOG_CALL(VESK_SWITCH_Vesk_DEBUG_LOG_ERROR, ::VeskAdvancedDebugLog::LogError(__VA_ARGS__))
#define VESK_ADVANCED_DB_LOG(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_DB_LOG, ::VeskAdvancedDebugLog::DBLog(__VA_ARGS__))
#define VESK_ADVANCED_AD_LOG(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_Ad_LOG, ::VeskAdvancedDebugLog::AdLog(__VA_ARGS__))
