// VeskDebug: logging front with colour markup ("<color=lime>text</color>") and an ad-channel
// prefix. Call it through the macros below: a macro whose switch the build does not define
// compiles to nothing and does not evaluate its arguments; the functions themselves always exist.
//   VESK_DEBUG_LOG(msg [, col])  VESK_DEBUG_LOG_ERROR(msg)  VESK_DEBUG_LOG_ARGS({a, b, c})  (DEBUG_ENGINE)
//   VESK_DEBUG_DB_LOG(msg)  (DB_LOG)        VESK_DEBUG_AD_LOG(msg)  (AD_LOG)
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/util/LogSwitch.h"
#include "game/util/LogValue.h"

class VeskDebug {
 public:
  enum class Color {
    Black = 0, Blue = 1, Brown = 2, Cyan = 3, Darkblue = 4, Green = 5, Grey = 6, Lightblue = 7, Lime = 8,
    Magenta = 9, Maroon = 10, Navy = 11, Olive = 12, Orange = 13, Purple = 14, Red = 15, Teal = 16, Yellow = 17,
  };

  static void Log(std::string_view msg, Color col = Color::Black);
  static void LogError(std::string_view msg);
  static void DBLog(std::string_view msg);
  static void AdLog(std::string_view msg);
  // The text forms of `args` joined with ", ".
  static void Log(std::initializer_list<LogValue> args);

  // "<color=name>msg</color>" with the colour's name in lower case.
  static std::string ColorText(std::string_view msg, Color col);
  static std::string_view ColorName(Color col);  // "Darkblue"; "" for a number outside the list
};

#define VESK_DEBUG_LOG(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::VeskDebug::Log(__VA_ARGS__))
#define VESK_DEBUG_LOG_ERROR(...) VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::VeskDebug::LogError(__VA_ARGS__))
#define VESK_DEBUG_LOG_ARGS(...) \
  VESK_LOG_CALL(VESK_SWITCH_DEBUG_ENGINE, ::VeskDebug::Log(std::initializer_list<LogValue> __VA_ARGS__))
#define VESK_DEBUG_DB_LOG(...) VESK_LOG_CALL(VESK_SWITCH_DB_LOG, ::VeskDebug::DBLog(__VA_ARGS__))
#define VESK_DEBUG_AD_LOG(...) VESK_LOG_CALL(VESK_SWITCH_AD_LOG, ::VeskDebug::AdLog(__VA_ARGS__))
