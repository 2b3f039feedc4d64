// Canvas scaling: the width/height blend for several screens and weights, and the canvas size.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

// Checks the scaler's arithmetic through the static ComputeScaleFactor first, then through a live
// canvas whose factor and size are read straight after each setter, with no frame run in between.
TEST(CanvasScalerTest, ScaleFactorForScreensAndWeights) {
  struct Case {
    float w, h, match, expected;
  };
  // The blend is a geometric mean, not an average: 1536x2048 gives ratios 2.4 and 1.8028, and at
  // 0.5 the result is sqrt(2.4 x 1.8028) = 2.0801, where an average would give 2.1014. Swapping
  // the sides keeps the product, so 2048x1536 gives the same factor.
  const Case cases[] = {
      {640, 1136, 0.0f, 1.0f},        {640, 1136, 1.0f, 1.0f},
      {1280, 2272, 0.5f, 2.0f},       {540, 960, 0.0f, 0.84375f},
      {1080, 1920, 0.0f, 1.6875f},    {1080, 1920, 1.0f, 1.6901408f},
      {1536, 2048, 0.0f, 2.4f},       {1536, 2048, 1.0f, 1.8028169f},
      {1536, 2048, 0.5f, 2.0800865f}, {2048, 1536, 0.5f, 2.0800865f},
      {1536, 2048, 2.0f, 1.8028169f},  // weights beyond 1 act as 1
      {1536, 2048, -1.0f, 2.4f},       // below 0 as 0
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(engine::CanvasScaler::ComputeScaleFactor({c.w, c.h}, {640, 1136}, c.match), c.expected, 1e-4f)
        << c.w << "x" << c.h << " match " << c.match;
  }
}

TEST(CanvasScalerTest, DegenerateSizesGiveOne) {
  EXPECT_EQ(engine::CanvasScaler::ComputeScaleFactor({0, 100}, {640, 1136}, 0.5f), 1.0f);
  EXPECT_EQ(engine::CanvasScaler::ComputeScaleFactor({100, 100}, {0, 1136}, 0.5f), 1.0f);
}

TEST_F(UiTest, CanvasSizeFollowsScreenAndScaler) {
  engine::Screen::Of().SetSize(1080, 1920);
  auto* canvas = MakeCanvas();
  // Matching width, the factor is 1080 / 640 = 1.6875, so the height becomes 1920 / 1.6875 =
  // 1137.78 units.
  EXPECT_NEAR(canvas->ScaleFactor(), 1.6875f, 1e-5f);
  EXPECT_NEAR(canvas->Size().x, 640.0f, 1e-3f);
  EXPECT_NEAR(canvas->Size().y, 1137.7778f, 1e-3f);

  canvas->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
  EXPECT_NEAR(canvas->Size().y, 1136.0f, 1e-3f);

  canvas->GetComponent<engine::CanvasScaler>()->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
  canvas->GetComponent<engine::CanvasScaler>()->SetConstantScaleFactor(2.0f);
  // The reference size no longer counts in this mode: 1080 / 2 by 1920 / 2.
  EXPECT_EQ(canvas->Size(), glm::vec2(540, 960));

  auto* plain = MakeCanvas("Plain", false);
  EXPECT_EQ(plain->ScaleFactor(), 1.0f);
  EXPECT_EQ(plain->Size(), glm::vec2(1080, 1920));
}

}  // namespace
