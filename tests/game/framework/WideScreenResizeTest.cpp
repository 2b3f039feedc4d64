// WideScreenResize: screens less tall than 1136/640 make the canvas fit its height; the exact
// ratio (in single precision) and taller screens keep the authored weight; no scaler, no change.
#include "game/framework/WideScreenResize.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

class WideScreenResizeTest : public testing_support::EngineTest {};

TEST_F(WideScreenResizeTest, MatchWeightPerScreen) {
  const struct {
    int width, height;
    float expected;
  } cases[] = {
      {1536, 2048, 1.0f},   // 1.333
      {1080, 1920, 0.25f},  // 1.778: unchanged
      {1080, 1917, 0.25f},  // 1.775 exactly in float: unchanged
      {640, 1136, 0.25f},   // the reference itself
      {1080, 1916, 1.0f},   // just below
      {1170, 2532, 0.25f},  // tall phone
      {960, 540, 1.0f},     // landscape
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    engine::Screen::Of().SetSize(c.width, c.height);
    engine::GameObject* canvas = World().CreateSuspended("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(0.25f);
    auto* resize = canvas->AddComponent<WideScreenResize>();
    World().Wake(*canvas);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.expected);
    EXPECT_FLOAT_EQ(resize->WideScreenJudgeRate, 1.775f);
  }
}

TEST_F(WideScreenResizeTest, WithoutCanvasScalerNothingHappens) {
  engine::Screen::Of().SetSize(1536, 2048);
  engine::GameObject* canvas = Create("Canvas");
  canvas->AddComponent<WideScreenResize>();
  engine::GameObject* other = Create("Other");
  auto* scaler = other->AddComponent<engine::CanvasScaler>();
  EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.0f);  // another object's scaler is not touched
}

}  // namespace
