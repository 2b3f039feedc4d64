// Vesk::Time::IntervalTimer: the first call after one period, then every period until Stop, which
// does not call the completion; a restart replaces the run.
#include "game/framework/IntervalTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scheduler.h"
#include "tests/support/EngineFixture.h"

namespace {

using Vesk::Time::IntervalTimer;

class IntervalTimerTest : public testing_support::EngineTest {};

TEST_F(IntervalTimerTest, TicksEveryPeriodUntilStopped) {
  IntervalTimer timer;
  std::vector<double> at;
  int completions = 0;
  timer.Start(0.5f, [&] { at.push_back(engine::Scheduler::Of(*engine).Now()); }, [&] { ++completions; });
  Tick();
  EXPECT_TRUE(at.empty());  // not at once
  RunSeconds(1.6);
  ASSERT_EQ(at.size(), 3u);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.5 * static_cast<double>(i + 1), 1e-9);
  EXPECT_TRUE(timer.IsPlaying());
  timer.Stop();
  RunSeconds(2);
  EXPECT_EQ(at.size(), 3u);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(timer.IsPlaying());
}

TEST_F(IntervalTimerTest, RestartReplacesTheRun) {
  IntervalTimer timer;
  int first = 0, second = 0;
  timer.Start(1.0f, [&] { ++first; }, nullptr);
  RunSeconds(1.5);
  timer.Start(0.25f, [&] { ++second; }, nullptr);
  RunSeconds(1.1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 4);
  timer.Start(1.0f, nullptr, nullptr);
  RunSeconds(2);
  EXPECT_EQ(second, 4);
}

}  // namespace
