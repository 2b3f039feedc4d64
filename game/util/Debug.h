// Debug: the engine log's full shape behind the switch DEBUG_ENGINE, plus formatted warnings and
// errors. Call through the macros; without the switch they compile to nothing and leave their
// arguments unevaluated:
//   DBG_LOG  DBG_LOG_ERROR  DBG_LOG_WARNING  DBG_ASSERT  DBG_LOG_FORMAT  DBG_LOG_EXCEPTION
//   DBG_LOG_WARNING_FORMAT  DBG_LOG_ERROR_FORMAT
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/util/EngineLogFront.h"
#include "game/util/LogSwitch.h"

class Debug : public EngineLogFront {
 public:
  // The first parameter is the format text.
  static void LogWarningFormat(std::string_view context, std::initializer_list<LogValue> args = {});
  static void LogErrorFormat(std::string_view context, std::initializer_list<LogValue> args = {});
};

#define DBG_LOG(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::Log(__VA_ARGS__))
#define DBG_LOG_ERROR(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::LogError(__VA_ARGS__))
#define DBG_LOG_WARNING(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::LogWarning(__VA_ARGS__))
#define DBG_ASSERT(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::Assert(__VA_ARGS__))
#define DBG_LOG_FORMAT(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::LogFormat(__VA_ARGS__))
#define DBG_LOG_EXCEPTION(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::LogException(__VA_ARGS__))
#define DBG_LOG_WARNING_FORMAT(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::LogWarningFormat(__VA_ARGS__))
#define DBG_LOG_ERROR_FORMAT(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::Debug::LogErrorFormat(__VA_ARGS__))
