// Vesk::Time::CountTimer: one call after the delay, idle afterwards, restarts (also from inside
// the callback), Stop before it fires.
#include "game/framework/CountTimer.h"

#include <gtest/gtest.h>

#include "engine/core/Scheduler.h"
#include "tests/support/EngineFixture.h"

namespace {

using Vesk::Time::CountTimer;

// Starts a one-shot timer on simulated time and counts its callbacks on both sides of the moment
// it is due. Starting again drops the pending call, and Stop cancels it.
class CountTimerTest : public testing_support::EngineTest {};

TEST_F(CountTimerTest, CallsBackOnceAfterTheDelayThenIsIdle) {
  CountTimer timer;
  int calls = 0;
  double at = -1;
  timer.Start(1.5f, [&] {
    ++calls;
    at = engine::Scheduler::Of(*engine).Now();
  });
  EXPECT_TRUE(timer.IsPlaying());
  RunSeconds(1.4);
  EXPECT_EQ(calls, 0);
  RunSeconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(at, 1.5, 1e-9);
  EXPECT_FALSE(timer.IsPlaying());
  RunSeconds(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(CountTimerTest, RestartAndStop) {
  CountTimer timer;
  int first = 0, second = 0;
  timer.Start(1.0f, [&] { ++first; });
  RunSeconds(0.5);
  timer.Start(1.0f, [&] { ++second; });
  // Now 1.25 s in: the first run would have fired at 1 s, and the second is due at 1.5 s.
  RunSeconds(0.75);
  EXPECT_EQ(first, 0);  // the first run was replaced
  EXPECT_EQ(second, 0);
  RunSeconds(0.5);
  EXPECT_EQ(second, 1);

  timer.Start(1.0f, [&] { ++first; });
  timer.Stop();
  EXPECT_FALSE(timer.IsPlaying());
  RunSeconds(2);
  EXPECT_EQ(first, 0);
  timer.Start(0.5f, nullptr);  // no callback: still runs and ends
  RunSeconds(1);
  EXPECT_FALSE(timer.IsPlaying());
}

TEST_F(CountTimerTest, ARestartFromInsideTheCallbackKeepsRunning) {
  CountTimer timer;
  int calls = 0;
  // A named std::function captured by reference, so the callback can pass itself to Start. It
  // fires at about 1, 2 and 3 s, and the third call starts nothing, which leaves the timer idle.
  std::function<void()> again = [&] {
    if (++calls < 3) timer.Start(1.0f, again);
  };
  timer.Start(1.0f, again);
  RunSeconds(1.1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(timer.IsPlaying());
  RunSeconds(3);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(timer.IsPlaying());
}

}  // namespace
