// With every switch defined the logging fronts write their entries: colour markup, the ad prefix,
// joined argument lists, plain severities, formatted messages, and assertions that write nothing.
#define DEBUG_ENGINE
#define DB_LOG
#define AD_LOG
#define Vesk_DEBUG_LOG
#define Vesk_DEBUG_LOG_WARNING
#define Vesk_DEBUG_LOG_ERROR
#define DEBUG_DB_LOG
#define DEBUG_Ad_LOG
#define ENGINE_DEBUG_LOG

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "game/util/Debug.h"
#include "game/util/DebugLog.h"
#include "game/util/VeskAdvancedDebugLog.h"
#include "game/util/VeskDebug.h"

namespace {

using engine::LogLevel;

// Sends one call after another through the logging macros with their switches defined, then
// compares what the capture collected with a table of levels and texts in call order. The switches
// come before the includes, since the headers choose the macros' form as they are read. A new call
// needs its row at the same place in the table, or the rows after it no longer line up.
TEST(LogSwitchOn, EntriesOfEveryFront) {
  struct Expected {
    LogLevel level;
    std::string text;
  };
  LogCapture capture;
  int counter = 0;
  VESK_DEBUG_LOG("x", VeskDebug::Color::Lime);
  VESK_DEBUG_LOG("plain");
  // The increment yields the text 1, and the later check that the counter is 1 shows the macro
  // evaluates its argument once and not twice.
  VESK_DEBUG_LOG(std::to_string(++counter), VeskDebug::Color::Darkblue);
  VESK_DEBUG_LOG_ERROR("bad");
  VESK_DEBUG_DB_LOG("db");
  VESK_DEBUG_AD_LOG("ready");
  // A null argument joins as empty text but keeps its separator, hence the trailing comma and
  // space in the expected row.
  VESK_DEBUG_LOG_ARGS({1, "a", nullptr});
  VESK_ADVANCED_LOG("info");
  VESK_ADVANCED_LOG(2.5f);
  VESK_ADVANCED_LOG_WARNING("careful", nullptr);
  VESK_ADVANCED_LOG_ERROR("broken");
  VESK_ADVANCED_DB_LOG("db2");
  VESK_ADVANCED_AD_LOG("ad2");
  DEBUGLOG_LOG("from DebugLog");
  // Placeholders pick by index, so {1} gives three and {0} gives 10. Doubled braces become single
  // ones, and {2}, which has no argument, stays as written.
  DEBUGLOG_LOG_FORMAT("{1} of {0}, {{literal}} {2}", {10, "three"});
  DBG_LOG_WARNING_FORMAT("{0}%", {0.1f});
  // The part after the colon has no effect: 7 comes out as 7, not as 0007.
  DBG_LOG_ERROR_FORMAT("code {0:D4}", {7});
  DBG_LOG_EXCEPTION(std::runtime_error("oops"));
  // Both failed assertions add no entry, so the table ends with the exception's row.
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
      {LogLevel::Error, "code 7"},
      {LogLevel::Error, "Exception: oops"},
  };
  EXPECT_EQ(counter, 1);
  // Equal sizes must hold before the loop indexes both lists; a missing or extra entry stops the
  // test here.
  ASSERT_EQ(capture.entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(capture.entries[i].text, expected[i].text) << i;
    EXPECT_EQ(capture.entries[i].level, expected[i].level) << i;
  }
}

TEST(LogSwitchOn, ColourNamesAreTheEnumerationNamesInLowerCase) {
  EXPECT_EQ(VeskDebug::ColorText("m", VeskDebug::Color::Lightblue), "<color=lightblue>m</color>");
  EXPECT_EQ(VeskDebug::ColorText("m", VeskDebug::Color::Yellow), "<color=yellow>m</color>");
  // Pins the numeric value, so inserting or reordering colours before Teal shows up.
  EXPECT_EQ(static_cast<int>(VeskDebug::Color::Teal), 16);
}

}  // namespace
