// Scalar helpers: clamping order, interpolation ends, wrapping of negative values and easing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Scalar.h"

namespace {

// Runs the scalar helpers through one table and then checks approximate equality on its own. Each
// row wraps its call in a lambda without arguments, so helpers with different parameter lists
// share one loop. The row's text names the failing case, since all rows report from the same line.
struct ScalarCase {
  const char* what;
  std::function<float()> call;
  float expected;
};

TEST(Scalar, TableOfCases) {
  // Some rows fix a choice at an edge. An empty InverseLerp range gives 0 instead of dividing by
  // zero, and the reversed one gives (12.5 - 20) / (10 - 20) = 0.75. SmoothStep at 0.25 is 0.0625
  // * (3 - 0.5) = 0.15625. PingPong of 3 over length 2 is on its way back, at 4 - 3 = 1. LerpAngle
  // goes 350 + 20 / 2 = 360 and does not wrap the result to 0.
  const ScalarCase cases[] = {
      {"Clamp inside", [] { return engine::Clamp(2.0f, 1.0f, 3.0f); }, 2.0f},
      {"Clamp below", [] { return engine::Clamp(-2.0f, 1.0f, 3.0f); }, 1.0f},
      {"Clamp above", [] { return engine::Clamp(7.0f, 1.0f, 3.0f); }, 3.0f},
      {"Clamp inverted range tests the lower bound first", [] { return engine::Clamp(2.0f, 3.0f, 1.0f); }, 3.0f},
      {"Clamp01 above", [] { return engine::Clamp01(1.5f); }, 1.0f},
      {"Lerp clamps t", [] { return engine::Lerp(2.0f, 4.0f, 1.5f); }, 4.0f},
      {"Lerp clamps negative t", [] { return engine::Lerp(2.0f, 4.0f, -1.0f); }, 2.0f},
      {"Lerp middle", [] { return engine::Lerp(2.0f, 4.0f, 0.25f); }, 2.5f},
      {"LerpUnclamped extrapolates", [] { return engine::LerpUnclamped(2.0f, 4.0f, 1.5f); }, 5.0f},
      {"InverseLerp", [] { return engine::InverseLerp(10.0f, 20.0f, 12.5f); }, 0.25f},
      {"InverseLerp clamps", [] { return engine::InverseLerp(10.0f, 20.0f, 30.0f); }, 1.0f},
      {"InverseLerp reversed range", [] { return engine::InverseLerp(20.0f, 10.0f, 12.5f); }, 0.75f},
      {"InverseLerp empty range", [] { return engine::InverseLerp(5.0f, 5.0f, 7.0f); }, 0.0f},
      {"MoveTowards steps", [] { return engine::MoveTowards(0.0f, 10.0f, 3.0f); }, 3.0f},
      {"MoveTowards down", [] { return engine::MoveTowards(0.0f, -10.0f, 3.0f); }, -3.0f},
      {"MoveTowards does not overshoot", [] { return engine::MoveTowards(9.0f, 10.0f, 3.0f); }, 10.0f},
      {"Repeat positive", [] { return engine::Repeat(3.5f, 1.0f); }, 0.5f},
      {"Repeat negative", [] { return engine::Repeat(-0.25f, 1.0f); }, 0.75f},
      {"Repeat exact multiple", [] { return engine::Repeat(720.0f, 360.0f); }, 0.0f},
      {"PingPong back leg", [] { return engine::PingPong(3.0f, 2.0f); }, 1.0f},
      {"SmoothStep middle", [] { return engine::SmoothStep(0.0f, 10.0f, 0.5f); }, 5.0f},
      {"SmoothStep eases in", [] { return engine::SmoothStep(0.0f, 1.0f, 0.25f); }, 0.15625f},
      {"SmoothStep clamps", [] { return engine::SmoothStep(2.0f, 4.0f, 3.0f); }, 4.0f},
      {"DeltaAngle across 0", [] { return engine::DeltaAngle(350.0f, 10.0f); }, 20.0f},
      {"DeltaAngle backwards", [] { return engine::DeltaAngle(10.0f, 350.0f); }, -20.0f},
      {"LerpAngle short way", [] { return engine::LerpAngle(350.0f, 10.0f, 0.5f); }, 360.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.call(), c.expected, 1e-5f) << c.what;
}

TEST(Scalar, ApproximatelyIsRelative) {
  EXPECT_TRUE(engine::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(engine::Approximately(1.0f, 1.001f));
  // The tolerance grows with the operands: 0.5 is only 5e-7 of a million, while 0.001 next to 1 is
  // too much.
  EXPECT_TRUE(engine::Approximately(1e6f, 1e6f + 0.5f));
  // Near zero there is no magnitude to scale by, so even 1e-6 counts as different. Code testing
  // for almost zero needs its own threshold.
  EXPECT_FALSE(engine::Approximately(0.0f, 1e-6f));
}

}  // namespace
