// Screen safe area and the SafeArea component that fits a rectangle to it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/SafeArea.h"

namespace {

// Covers the safe area as Screen stores it and as the SafeArea component turns it into anchors,
// which are fractions of the screen.
TEST_F(UiTest, SafeAreaDefaultsToTheWholeScreen) {
  engine::Screen::Of().SetSize(1000, 2000);
  EXPECT_EQ(engine::Screen::Of().SafeArea(), (engine::Rect{0, 0, 1000, 2000}));
  engine::Screen::Of().SetSafeArea({0, 50, 1000, 1850});
  EXPECT_TRUE(engine::Screen::Of().HasCustomSafeArea());
  engine::Screen::Of().ClearSafeArea();
  EXPECT_EQ(engine::Screen::Of().SafeArea(), (engine::Rect{0, 0, 1000, 2000}));
}

TEST_F(UiTest, SafeAreaComponentFollowsTheScreen) {
  engine::Screen::Of().SetSize(1000, 2000);
  engine::Screen::Of().SetSafeArea({0, 0, 1000, 1900});  // a 100 px top inset
  // Without a scaler one canvas unit is one pixel, so CanvasRect can be compared with the safe
  // area directly.
  auto* canvas = MakeCanvas("Canvas", false);
  auto* go = Create("Safe", &canvas->GetTransform());
  auto* rect = go->AddComponent<engine::RectLayout>();
  go->AddComponent<engine::SafeArea>();
  // No frame has run yet: adding the component already fits the rectangle. Later changes are
  // checked after a Tick().
  EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
  EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.95f);
  EXPECT_EQ(rect->CanvasRect(), (engine::Rect{0, 0, 1000, 1900}));

  engine::Screen::Of().SetSafeArea({40, 30, 920, 1900});
  Tick();
  EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.04f);
  EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.015f);
  // The far edge is offset plus size: (40 + 920) / 1000, and below (30 + 1900) / 2000.
  EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.96f);
  EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.965f);
}

}  // namespace
