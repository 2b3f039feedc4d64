// EngineLogFront: the full shape of the engine log (messages with an optional context object,
// formatted messages, ignored assertions, exception entries) shared by the DebugLog and Debug
// fronts. The context object goes into the entry with the text (engine::LogEntry).
#pragma once

#include <exception>
#include <initializer_list>
#include <string_view>

#include "game/util/LogValue.h"

class EngineLogFront {
 public:
  static void Log(const LogValue& Message);
  static void Log(const LogValue& Message, const engine::Object* Context);
  static void LogError(const LogValue& Message);
  static void LogError(const LogValue& Message, const engine::Object* Context);
  static void LogWarning(const LogValue& Message);
  static void LogWarning(const LogValue& Message, const engine::Object* Context);
  // Assertions are accepted and ignored: nothing is written and the program goes on.
  static void Assert(bool Condition, const LogValue& Context);
  static void LogFormat(std::string_view format, std::initializer_list<LogValue> args = {});
  static void LogFormat(const engine::Object* context, std::string_view format,
                        std::initializer_list<LogValue> args = {});
  static void LogException(const std::exception& e);
};
