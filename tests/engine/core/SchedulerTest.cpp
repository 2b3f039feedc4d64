// Game-time callbacks: order, cancellation, and stopping with the time scale.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(SchedulerTest, FiresInTimeOrderWithinOneLongStep) {
  engine::Scheduler s;
  std::vector<int> fired;
  s.After(0.3, [&] { fired.push_back(3); });
  s.After(0.1, [&] { fired.push_back(1); });
  s.After(0.2, [&] {
    fired.push_back(2);
    // The delay counts from the due time of the callback that sets it: 0.2 + 0.05 = 0.25, which
    // still comes before 0.3. Counted from the end of the step at 1.0, it would not fire here.
    s.After(0.05, [&] { fired.push_back(25); });  // due inside the same step
  });
  s.Advance(1.0);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 25, 3}));
}

TEST(SchedulerTest, CancelledAndStaleHandlesDoNothing) {
  engine::Scheduler s;
  int count = 0;
  auto h = s.After(1, [&] { ++count; });
  s.Cancel(h);
  s.Advance(2);
  EXPECT_EQ(count, 0);
  auto h2 = s.After(1, [&] { ++count; });
  s.Cancel(h);  // stale handle of a reused slot
  EXPECT_TRUE(s.IsPending(h2));
  s.Advance(1);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(s.IsPending(h2));
}

class EngineSchedulerTest : public testing_support::EngineTest {};

TEST_F(EngineSchedulerTest, CountsGameTimeAndStopsAtTimeScaleZero) {
  int count = 0;
  engine::Scheduler::Of(*engine).After(0.5, [&] { ++count; });
  RunSeconds(0.4);
  EXPECT_EQ(count, 0);
  // Five seconds at scale zero add no game time, so 0.4 s stay counted and 0.1 s remain; the 0.2 s
  // run afterwards carry the total to 0.6, past 0.5.
  engine::Time::SetTimeScale(0);
  RunSeconds(5);
  EXPECT_EQ(count, 0);
  engine::Time::SetTimeScale(1);
  RunSeconds(0.2);
  EXPECT_EQ(count, 1);
}

}  // namespace
