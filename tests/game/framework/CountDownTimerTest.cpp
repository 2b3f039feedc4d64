// Vesk::Time::CountDownTimer: the tick arithmetic (values, count, completion time), IsPlaying after
// a normal completion and after Stop, restarts, game time, and the end that comes with the object.
#include "game/framework/CountDownTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"
#include "tests/support/EngineFixture.h"

namespace {

using Vesk::Time::CountDownTimer;

// Runs CountDownTimer against the engine's scheduler and records what its callbacks receive and
// when. Tick n comes n intervals after Start and reports the full time less n intervals while
// something is left; the first tick with nothing left calls the completion instead. Tick 0 is
// delivered inside Start, so callbacks may run before Start returns, and several tests depend on
// that. Stop, a new Start or the timer's destruction ends a run without its completion.
class CountDownTimerTest : public testing_support::EngineTest {
 protected:
  // Reads the clock the ticks are scheduled on, so tick times can be compared almost exactly
  // instead of to the nearest frame.
  double Now() { return engine::Scheduler::Of(*engine).Now(); }
};

TEST_F(CountDownTimerTest, ReportsRemainingTimeFromTheTickCount) {
  struct Case {
    float sec;
    float interval;
    std::vector<float> progress;
    // The end falls on a tick, not on the exact length: 2.5 s in steps of 1 s leaves 0.5 at tick 2
    // and -0.5 at tick 3, so it completes at 3 s.
    double completesAt;
  } cases[] = {
      {2.5f, 1.0f, {2.5f, 1.5f, 0.5f}, 3.0},
      {0.0f, 1.0f, {}, 0.0},
      {3.0f, 0.5f, {3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 0.5f}, 3.0},
      {-1.0f, 1.0f, {}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sec " << c.sec << " interval " << c.interval);
    CountDownTimer timer;
    std::vector<float> progress;
    std::vector<double> progressTimes;
    int completions = 0;
    double completedAt = -1;
    // The cases share one engine whose clock runs on, so times are taken relative to each start.
    const double start = Now();
    timer.Start(
        c.sec,
        [&](float remaining) {
          progress.push_back(remaining);
          progressTimes.push_back(Now() - start);
        },
        [&] {
          ++completions;
          completedAt = Now() - start;
        },
        c.interval);
    EXPECT_TRUE(timer.IsPlaying());
    // Tick 0 is delivered inside Start: the first value, or the end when nothing is left.
    EXPECT_EQ(progress, std::vector<float>(c.progress.begin(), c.progress.begin() + (c.progress.empty() ? 0 : 1)));
    EXPECT_EQ(completions, c.progress.empty() ? 1 : 0);
    // The two extra seconds would expose a tick or a second completion after the end.
    RunSeconds(c.completesAt + 2.0);
    EXPECT_EQ(progress, c.progress);
    for (size_t n = 0; n < progressTimes.size(); ++n) EXPECT_NEAR(progressTimes[n], n * c.interval, 1e-9);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, c.completesAt, 1e-9);
    EXPECT_TRUE(timer.IsPlaying());  // a normal completion keeps the handle
    timer.Stop();
    EXPECT_FALSE(timer.IsPlaying());
  }
}

TEST_F(CountDownTimerTest, SixtySecondsCountSixtyToOneOncePerSecond) {
  CountDownTimer timer;
  std::vector<float> progress;
  int completions = 0;
  timer.Start(60.0f, [&](float r) { progress.push_back(r); }, [&] { ++completions; }, 1.0f);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_FLOAT_EQ(progress[0], 60.0f);  // the first value inside Start
  Tick();
  EXPECT_EQ(progress.size(), 1u);  // and not again in the next frame
  // Stops just short of tick 60. Ticks 0 to 59 have then reported 60 down to 1, which makes 60
  // values.
  RunSeconds(59.9);
  EXPECT_EQ(progress.size(), 60u);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(completions, 0);
  RunSeconds(0.2);
  EXPECT_EQ(completions, 1);  // the 61st tick, 60 s after the start
  EXPECT_EQ(progress.size(), 60u);
  for (int i = 0; i < 60; ++i) EXPECT_FLOAT_EQ(progress[static_cast<size_t>(i)], 60.0f - static_cast<float>(i));
}

TEST_F(CountDownTimerTest, RestartLeavesOnlyTheSecondRun) {
  CountDownTimer timer;
  int firstProgress = 0, firstDone = 0, secondDone = 0;
  std::vector<float> second;
  timer.Start(2.0f, [&](float) { ++firstProgress; }, [&] { ++firstDone; }, 1.0f);
  // Restarts between ticks: the first run's next one was due at 1 s, and its count must stay at 1
  // from here on.
  RunSeconds(0.5);
  EXPECT_EQ(firstProgress, 1);
  timer.Start(1.0f, [&](float r) { second.push_back(r); }, [&] { ++secondDone; }, 0.25f);
  RunSeconds(5);
  EXPECT_EQ(firstProgress, 1);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(second, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
  EXPECT_EQ(secondDone, 1);
}

TEST_F(CountDownTimerTest, StopEndsTheRunWithoutCompletion) {
  CountDownTimer timer;
  timer.Stop();  // idle: nothing happens
  EXPECT_FALSE(timer.IsPlaying());
  int progress = 0, done = 0;
  timer.Start(3.0f, [&](float) { ++progress; }, [&] { ++done; }, 1.0f);
  RunSeconds(1.5);
  timer.Stop();
  RunSeconds(5);
  // Ticks 0 and 1 came before the stop at 1.5 s; tick 2 was due at 2 s.
  EXPECT_EQ(progress, 2);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(timer.IsPlaying());
}

TEST_F(CountDownTimerTest, CountsGameTimeAndMissingCallbacksAreSkipped) {
  CountDownTimer timer;
  int done = 0;
  timer.Start(2.0f, nullptr, [&] { ++done; }, 1.0f);
  // At time scale 0 frames still pass but game time stands still, so ten seconds of them bring the
  // count no nearer to its end.
  engine::Time::SetTimeScale(0.0f);
  RunSeconds(10);
  EXPECT_EQ(done, 0);
  engine::Time::SetTimeScale(1.0f);
  RunSeconds(2.1);
  EXPECT_EQ(done, 1);
  timer.Start(1.0f, nullptr, nullptr, 1.0f);
  RunSeconds(2);
  EXPECT_TRUE(timer.IsPlaying());
}

TEST_F(CountDownTimerTest, ATickZeroCallbackMayStopOrRestartTheTimer) {
  CountDownTimer timer;
  std::vector<float> seen;
  int done = 0;
  timer.Start(
      5.0f,
      [&](float r) {
        seen.push_back(r);
        // Stop runs while Start is still on the stack. Start must not mark the timer as playing
        // after its callback returns, or the check below would fail.
        if (r == 5.0f) timer.Stop();
      },
      [&] { ++done; }, 1.0f);
  EXPECT_FALSE(timer.IsPlaying());
  RunSeconds(10);
  EXPECT_EQ(seen, std::vector<float>{5.0f});
  EXPECT_EQ(done, 0);
  timer.Start(
      2.0f,
      [&](float r) {
        seen.push_back(r);
        // The inner Start replaces the outer run from within that run's own tick 0, so the outer
        // Start must leave the new run alone when it resumes. Inner values are negated to keep
        // them apart: the inner 1 is recorded as -1.
        if (r == 2.0f) timer.Start(1.0f, [&](float q) { seen.push_back(-q); }, [&] { ++done; }, 1.0f);
      },
      nullptr, 1.0f);
  RunSeconds(5);
  EXPECT_EQ(seen, (std::vector<float>{5.0f, 2.0f, -1.0f}));  // only the inner run goes on
  EXPECT_EQ(done, 1);
}

TEST_F(CountDownTimerTest, DestroyingTheTimerEndsItsCount) {
  // Held by pointer so that it can be destroyed in mid-count while the engine and the counter live
  // on. Both callbacks add to the same counter, so a late tick and a late completion would show
  // alike.
  auto timer = std::make_unique<CountDownTimer>();
  int calls = 0;
  timer->Start(3.0f, [&](float) { ++calls; }, [&] { ++calls; }, 1.0f);
  EXPECT_EQ(calls, 1);
  Tick();
  EXPECT_EQ(calls, 1);
  timer.reset();
  RunSeconds(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
