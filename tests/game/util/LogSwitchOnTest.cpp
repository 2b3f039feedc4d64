// With every switch defined the logging fronts write their entries: colour markup, the ad prefix,
// joined argument lists, plain severities, formatted messages, and assertions that write nothing.
#define DEBUG_ENGINE
#define DB_LOG
#define AD_LOG
#define Vesk_DEBUG_LOG
#ifndef Vesk_DEBUG_LOG_WARNING  // debug builds define it already
#define Vesk_DEBUG_LOG_WARNING
#endif
#ifndef Vesk_DEBUG_LOG_ERROR  // debug builds define it already
#define Vesk_DEBUG_LOG_ERROR
#endif
#define DEBUG_DB_LOG
#define DEBUG_Ad_LOG
#define ENGINE_DEBUG_LOG

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/util/Debug.h"
#include "game/util/DebugLog.h"
#include "game/util/VeskAdvancedDebugLog.h"
#include "game/util/VeskDebug.h"

namespace {

using engine::LogLevel;

// Runs the logging fronts against a LogCapture and compares what reached the engine log with
// tables of expected entries. This test makes one call per row in the table's order, so a new call
// needs its row at the same place; the later tests cover format specifiers, context objects and
// colour names. The two failed assertions at the end have no row because they write nothing.
TEST(LogSwitchOn, EntriesOfEveryFront) {
  struct Expected {
    LogLevel level;
    std::string text;
  };
  LogCapture capture;
  int counter = 0;
  VESK_DEBUG_LOG("x", VeskDebug::Color::Lime);
  VESK_DEBUG_LOG("plain");
  // The increment shows twice, as the text "1" and in the counter check below, so a macro that
  // evaluated its argument a second time would fail.
  VESK_DEBUG_LOG(std::to_string(++counter), VeskDebug::Color::Darkblue);
  VESK_DEBUG_LOG_ERROR("bad");
  VESK_DEBUG_DB_LOG("db");
  VESK_DEBUG_AD_LOG("ready");
  // A null joins as empty text but keeps its separator, which gives "1, a, " with the trailing
  // space.
  VESK_DEBUG_LOG_ARGS({1, "a", nullptr});
  VESK_ADVANCED_LOG("info");
  VESK_ADVANCED_LOG(2.5f);
  VESK_ADVANCED_LOG_WARNING("careful", nullptr);
  VESK_ADVANCED_LOG_ERROR("broken");
  VESK_ADVANCED_DB_LOG("db2");
  VESK_ADVANCED_AD_LOG("ad2");
  DEBUGLOG_LOG("from DebugLog");
  // Placeholders go by index, so {1} gives "three" and {0} gives 10. Doubled braces come out
  // single, and {2}, beyond the two arguments, stays as written.
  DEBUGLOG_LOG_FORMAT("{1} of {0}, {{literal}} {2}", {10, "three"});
  DBG_LOG_WARNING_FORMAT("{0}%", {0.1f});
  DBG_LOG_ERROR_FORMAT("code {0:D4}", {7});
  DBG_LOG_EXCEPTION(std::runtime_error("oops"));
  DBG_ASSERT(false, "ignored");
  DEBUGLOG_ASSERT(false, nullptr);

  const std::vector<Expected> expected = {
      {LogLevel::Info, "<color=lime>x</color>"},
      {LogLevel::Info, "<color=black>plain</color>"},
      {LogLevel::Info, "<color=darkblue>1</color>"},
      {LogLevel::Error, "<color=red>bad</color>"},
      {LogLevel::Info, "<color=maroon>db</color>"},
      {LogLevel::Info, "<color=olive>[AdService] ready</color>"},
      {LogLevel::Info, "1, a, "},
      {LogLevel::Info, "info"},
      {LogLevel::Info, "2.5"},
      {LogLevel::Warning, "careful"},
      {LogLevel::Error, "broken"},
      {LogLevel::Info, "db2"},
      {LogLevel::Info, "ad2"},
      {LogLevel::Info, "from DebugLog"},
      {LogLevel::Info, "three of 10, {literal} {2}"},
      {LogLevel::Warning, "0.1%"},
      {LogLevel::Error, "code 0007"},
      {LogLevel::Error, "Exception: oops"},
  };
  EXPECT_EQ(counter, 1);
  // Stops here on a different count, since the loop indexes both lists by the expected size.
  ASSERT_EQ(capture.entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(capture.entries[i].text, expected[i].text) << i;
    EXPECT_EQ(capture.entries[i].level, expected[i].level) << i;
  }
}

// Rows pair a format with its arguments and the exact text. P1 and 0% both multiply by 100, but P1
// puts a space before the sign. X shows -1 as eight F digits, a 32-bit pattern. In {0:00:00} the
// first colon ends the index and the second is literal, so 5 fills the digits from the right to
// "00:05".
TEST(LogSwitchOn, LogFormatAppliesFormatSpecifiersAndAlignment) {
  struct Case {
    const char* format;
    std::vector<LogValue> args;
    std::string text;
  } cases[] = {
      {"{0:F2}", {3.14159}, "3.14"},
      {"{0:F2}", {2.675}, "2.68"},  // halves away from zero, on the decimal the value reads as
      {"{0:F0}", {2.5f}, "3"},
      {"{0:F0}", {-2.5}, "-3"},
      {"{0:F1}", {0.04f}, "0.0"},
      {"{0:F3}", {7}, "7.000"},
      {"{0:F}", {1.0f / 3.0f}, "0.33"},
      {"{0:N1}", {1234567.89}, "1,234,567.9"},
      {"{0:N0}", {-999.5}, "-1,000"},
      {"{0:D4}", {7}, "0007"},
      {"{0:D3}", {-42}, "-042"},
      {"{0:D2}", {1.5f}, "1.5"},  // D applies to integers only: the plain text
      {"{0:X}", {255}, "FF"},
      {"{0:x4}", {255}, "00ff"},
      {"{0:X}", {-1}, "FFFFFFFF"},
      {"{0:E2}", {12345.678}, "1.23E+004"},
      {"{0:e3}", {0.00012345}, "1.235e-004"},
      {"{0:P1}", {0.256}, "25.6 %"},
      {"{0:G3}", {3.14159}, "3.14"},
      {"{0:00}", {5.5f}, "06"},
      {"{0:00}", {75}, "75"},
      {"{0:0.0#}", {2.0}, "2.0"},
      {"{0:0.0#}", {2.345}, "2.35"},
      {"{0:#.##}", {0.5}, ".5"},
      {"{0:#,0}", {1234567}, "1,234,567"},
      {"{0:0%}", {0.42}, "42%"},
      {"{0:00:00}", {5}, "00:05"},
      {"{0,5}", {42}, "   42"},
      {"{0,-5}|", {42}, "42   |"},
      {"{0,8:F2}", {3.14159}, "    3.14"},
      {"{0,-8:F2}|", {-3.14159}, "-3.14   |"},
      {"[{0,3}]", {"abcd"}, "[abcd]"},  // wider text is never cut
      {"{0,4:F2}", {"text"}, "text"},   // text ignores a format
      {"{0:F2} / {1,6:D3} / {2}", {1.005, 9, "x"}, "1.01 /    009 / x"},
      {"{0:F2}", {std::nan("")}, "NaN"},
      {"{0,x}", {1}, "{0,x}"},    // not an alignment: written as is
      {"{1:F2}", {1.0}, "{1:F2}"},  // no such argument
      {"{{0:F2}}", {1.0}, "{0:F2}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // A fresh capture per row keeps index 0 as this row's entry; its destructor takes the sink
    // away before the next one is installed.
    LogCapture capture;
    // The calls spell their arguments as a braced list, so an argument count needs a case of its
    // own. FAIL returns from the test, so a row of another size would also leave the rows after it
    // unchecked.
    switch (c.args.size()) {
      case 1: DEBUGLOG_LOG_FORMAT(c.format, {c.args[0]}); break;
      case 3: DEBUGLOG_LOG_FORMAT(c.format, {c.args[0], c.args[1], c.args[2]}); break;
      default: FAIL() << "table rows have one or three arguments";
    }
    ASSERT_EQ(capture.entries.size(), 1u);
    EXPECT_EQ(capture.entries[0].text, c.text);
    EXPECT_EQ(capture.entries[0].level, LogLevel::Info);
  }
}

// Entries with a context object keep it (its name, while it lives); those without have none.
TEST(LogSwitchOn, ContextObjectsAreKeptInTheEntry) {
  engine::Engine engine;
  engine::GameObject* object = engine.GetWorld().CreateGameObject("Snowman");
  // Declared after the engine, so it is destroyed first and the sink is gone before the world is
  // torn down. It copies names into strings, so entries written before DestroyImmediate still read
  // "Snowman".
  LogCapture capture;
  VESK_ADVANCED_LOG("plain");
  VESK_ADVANCED_LOG("info", object);
  VESK_ADVANCED_LOG_WARNING("careful", object);
  VESK_ADVANCED_LOG_ERROR("broken", object);
  DEBUGLOG_LOG("dbg", object);
  DEBUGLOG_LOG_ERROR("dbg error", object);
  // Here the context comes first. 1.25 is exact in binary, and the half rounds away from zero to
  // "1.3".
  DEBUGLOG_LOG_FORMAT(object, "{0:F1}", {1.25f});
  engine.GetWorld().DestroyImmediate(object);
  VESK_ADVANCED_LOG_ERROR("after", object);  // a destroyed object is no context
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"plain", ""},       {"info", "Snowman"},      {"careful", "Snowman"}, {"broken", "Snowman"},
      {"dbg", "Snowman"}, {"dbg error", "Snowman"}, {"1.3", "Snowman"},     {"after", ""},
  };
  ASSERT_EQ(capture.entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(capture.entries[i].text, expected[i].first) << i;
    EXPECT_EQ(capture.entries[i].context, expected[i].second) << i;
  }
}

TEST(LogSwitchOn, ColourNamesAreTheEnumerationNamesInLowerCase) {
  EXPECT_EQ(VeskDebug::ColorText("m", VeskDebug::Color::Lightblue), "<color=lightblue>m</color>");
  EXPECT_EQ(VeskDebug::ColorText("m", VeskDebug::Color::Yellow), "<color=yellow>m</color>");
  // Pins the enumerator's number: a colour inserted ahead of Teal would shift it.
  EXPECT_EQ(static_cast<int>(VeskDebug::Color::Teal), 16);
}

}  // namespace
