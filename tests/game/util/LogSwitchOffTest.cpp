// Without their switches the logging fronts' calls vanish: nothing is written and arguments with
// side effects are not evaluated. The functions themselves still work when called directly.
#undef DEBUG_ENGINE
#undef DB_LOG
#undef AD_LOG
#undef Vesk_DEBUG_LOG
#undef Vesk_DEBUG_LOG_WARNING
#undef Vesk_DEBUG_LOG_ERROR
#undef DEBUG_DB_LOG
#undef DEBUG_Ad_LOG
#undef ENGINE_DEBUG_LOG

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "game/util/Debug.h"
#include "game/util/DebugLog.h"
#include "game/util/VeskAdvancedDebugLog.h"
#include "game/util/VeskDebug.h"

namespace {

// Bumps `counter` as its side effect, so a front that still evaluated its argument would leave the
// counter above 0. The first test hands it to the macros and expects 0 with no entry captured; the
// second calls functions directly and expects their entries. Once the macros expand to nothing, no
// call to it remains, hence the unused mark.
[[maybe_unused]] std::string Counted(int& counter) {
  ++counter;
  return "side effect";
}

TEST(LogSwitchOff, CallsAreRemovedWithoutEvaluatingArguments) {
  LogCapture capture;
  int counter = 0;
  VESK_DEBUG_LOG(Counted(counter));
  VESK_DEBUG_LOG(Counted(counter), VeskDebug::Color::Lime);
  VESK_DEBUG_LOG_ERROR(Counted(counter));
  // The preprocessor splits on the comma inside the braces, so this list reaches the macro as two
  // arguments.
  VESK_DEBUG_LOG_ARGS({Counted(counter), 1});
  VESK_DEBUG_DB_LOG(Counted(counter));
  VESK_DEBUG_AD_LOG(Counted(counter));
  VESK_ADVANCED_LOG(Counted(counter));
  VESK_ADVANCED_LOG_WARNING(Counted(counter));
  VESK_ADVANCED_LOG_ERROR(Counted(counter), nullptr);
  VESK_ADVANCED_DB_LOG(Counted(counter));
  VESK_ADVANCED_AD_LOG(Counted(counter));
  DEBUGLOG_LOG(Counted(counter));
  DEBUGLOG_LOG_ERROR(Counted(counter));
  DEBUGLOG_LOG_WARNING(Counted(counter));
  DEBUGLOG_LOG_FORMAT("{0}", {Counted(counter)});
  DBG_LOG(Counted(counter));
  DBG_LOG_WARNING_FORMAT("{0}", {Counted(counter)});
  DBG_LOG_ERROR_FORMAT("{0}", {++counter});
  EXPECT_EQ(counter, 0);
  // LogCapture switched the log on, so an empty list means the calls themselves vanished.
  EXPECT_TRUE(capture.entries.empty());
}

TEST(LogSwitchOff, OperationsStayAvailable) {
  LogCapture capture;
  VeskDebug::Log("direct");
  Debug::LogWarning("warned");
  ASSERT_EQ(capture.entries.size(), 2u);
  // No colour was given, and black is the markup that then applies.
  EXPECT_EQ(capture.entries[0].text, "<color=black>direct</color>");
  EXPECT_EQ(capture.entries[1].level, engine::LogLevel::Warning);
}

}  // namespace
