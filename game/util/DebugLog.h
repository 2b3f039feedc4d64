// DebugLog: the engine log's full shape behind the one switch ENGINE_DEBUG_LOG. Call through the
// macros; without the switch they compile to nothing and leave their arguments unevaluated:
//   DEBUGLOG_LOG  DEBUGLOG_LOG_ERROR  DEBUGLOG_LOG_WARNING  DEBUGLOG_ASSERT  DEBUGLOG_LOG_FORMAT
//   DEBUGLOG_LOG_EXCEPTION (each takes the arguments of the operation of that name)
#pragma once

#include "game/util/EngineLogFront.h"
#include "game/util/LogSwitch.h"

class DebugLog : public EngineLogFront {};

#define DEBUGLOG_LOG(...) VESK_LOG_CALL(VESK_SWITCH_ENGINE_DEBUG_LOG, ::DebugLog::Log(__VA_ARGS__))
#define DEBUGLOG_LOG_ERROR(...) VESK_LOG_CALL(VESK_SWITCH_ENGINE_DEBUG_LOG, ::DebugLog::LogError(__VA_ARGS__))
#define DEBUGLOG_LOG_WARNING(...) VESK_LOG_CALL(VESK_SWITCH_ENGINE_DEBUG_LOG, ::DebugLog::LogWarning(__VA_ARGS__))
#define DEBUGLOG_ASSERT(...) VESK_LOG_CALL(VESK_SWITCH_ENGINE_DEBUG_LOG, ::DebugLog::Assert(__VA_ARGS__))
#define DEBUGLOG_LOG_FORMAT(...) VESK_LOG_CALL(VESK_SWITCH_ENGINE_DEBUG_LOG, ::DebugLog::LogFormat(__VA_ARGS__))
#define DEBUGLOG_LOG_EXCEPTION(...) \
  VESK_LOG_CALL(VESK_SWITCH_ENGINE_DEBUG_LOG, ::DebugLog::LogException(__VA_ARGS__))
