// FramePacer: displays faster than the target run the target rate on average, slower ones run
// every refresh, no cap runs every refresh; a desktop loop that sleeps until due runs the target
// rate whatever each frame costs below one interval; frame times are the real gaps.
#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Refreshes of a display at `hz` for `seconds`, with +-`jitter` seconds alternating; the frames run.
int FramesOnDisplay(int target, double hz, double seconds, double jitter) {
  engine::FramePacer pacer;
  pacer.SetTargetFrameRate(target);
  int frames = 0;
  const long refreshes = std::lround(hz * seconds);
  for (long i = 0; i < refreshes; ++i) {
    const double now = static_cast<double>(i) / hz + (i % 2 ? jitter : -jitter);
    if (!pacer.IsDue(now, 0.002)) continue;
    pacer.Ran(now);
    ++frames;
  }
  return frames;
}

TEST(FramePacer, BrowserRefreshesRunTheTargetRateOrEveryRefreshWhenSlower) {
  struct Case {
    int target;
    double hz;
    int frames;  // in 10 s
  } cases[] = {
      {60, 60, 600},   {60, 59.94, 599}, {60, 120, 600}, {60, 144, 600}, {60, 240, 600},
      {60, 75, 600},   {60, 30, 300},    {30, 144, 300}, {-1, 144, 1440}, {0, 120, 1200},
  };
  for (const Case& c : cases) {
    for (double jitter : {0.0, 0.0008}) {
      SCOPED_TRACE(testing::Message() << c.target << " fps on " << c.hz << " Hz, jitter " << jitter);
      EXPECT_NEAR(FramesOnDisplay(c.target, c.hz, 10.0, jitter), c.frames, 2);
    }
  }
}

TEST(FramePacer, DesktopLoopSleepingUntilDueRunsTheTargetRate) {
  for (double cost : {0.001, 0.008, 0.016}) {
    SCOPED_TRACE(cost);
    engine::FramePacer pacer;
    pacer.SetTargetFrameRate(60);
    double now = 0;
    int frames = 0;
    std::vector<double> frameTimes;
    while (now < 10.0) {
      now += pacer.SecondsUntilDue(now);
      frameTimes.push_back(pacer.Ran(now));
      ++frames;
      now += cost;
    }
    EXPECT_NEAR(frames, 600, 2);
    for (size_t i = 1; i < frameTimes.size(); ++i) EXPECT_NEAR(frameTimes[i], 1.0 / 60, 1e-9);
  }
}

TEST(FramePacer, ASlowFrameHandsOnItsRealTimeAndRestartsTheCadence) {
  engine::FramePacer pacer;
  pacer.SetTargetFrameRate(60);
  EXPECT_DOUBLE_EQ(pacer.Ran(0.0), 1.0 / 60);  // the first frame
  EXPECT_TRUE(pacer.IsDue(1.0 / 60));
  EXPECT_FALSE(pacer.IsDue(0.010));
  EXPECT_NEAR(pacer.SecondsUntilDue(0.010), 1.0 / 60 - 0.010, 1e-12);
  // A 0.5 s hitch: its whole length reaches the engine (which applies its own catch-up limit),
  // and the next frame is due one interval later, not at once to make up the lost frames.
  EXPECT_DOUBLE_EQ(pacer.Ran(0.5), 0.5);
  EXPECT_FALSE(pacer.IsDue(0.51));
  EXPECT_TRUE(pacer.IsDue(0.5 + 1.0 / 60));
  // Without a cap every moment is due and the frame time is still the real gap.
  engine::FramePacer free;
  free.SetTargetFrameRate(0);
  free.Ran(1.0);
  EXPECT_TRUE(free.IsDue(1.0001));
  EXPECT_DOUBLE_EQ(free.Ran(1.25), 0.25);
  EXPECT_DOUBLE_EQ(free.Ran(1.0), 0.0);  // a clock that steps back gives 0, never a negative time
}

}  // namespace
