// SafeAreaBounds: anchors move inward to the safe area (41 extra pixels at the top), never outward.
#include "game/framework/SafeAreaBounds.h"

#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks how SafeAreaBounds turns the screen's safe area into anchor limits and applies them to
// the RectLayout on its object. The limits are fractions of the screen size, and both anchors are
// brought within them once, when the object wakes. Screen size, safe area and anchors therefore
// have to be set before Wake, which is why the panels are created suspended.
class SafeAreaBoundsTest : public testing_support::EngineTest {};

TEST_F(SafeAreaBoundsTest, AnchorsAreClampedIntoTheSafeArea) {
  const struct {
    const char* name;
    int width, height;
    engine::Rect safe;
    glm::vec2 anchorMin, anchorMax, expectedMin, expectedMax;
  } cases[] = {
      {"full screen keeps full-screen anchors", 1000, 2000, {0, 0, 1000, 2000}, {0, 0}, {1, 1}, {0, 0}, {1, 1}},
      {"top inset moves a top-anchored rect down", 1000, 2000, {0, 0, 1000, 1900}, {0.5f, 1}, {0.5f, 1},
       {0.5f, 0.9705f}, {0.5f, 0.9705f}},
      {"bottom and left insets move min up and right", 1000, 2000, {50, 100, 900, 1800}, {0, 0}, {1, 1},
       {0.05f, 0.05f}, {0.95f, 0.9705f}},
      {"inside stays", 1000, 2000, {50, 100, 900, 1800}, {0.2f, 0.3f}, {0.8f, 0.7f}, {0.2f, 0.3f}, {0.8f, 0.7f}},
  };
  // The top limit is the safe area's upper edge plus 41 pixels over the height: (0 + 1900 + 41) /
  // 2000 = 0.9705. In the second case both anchors sit at 1, so both come down to it and the rect
  // keeps its zero anchor height.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::Of().SetSize(c.width, c.height);
    engine::Screen::Of().SetSafeArea(c.safe);
    engine::GameObject* panel = World().CreateSuspended("Panel");
    auto* layout = panel->AddComponent<engine::RectLayout>();
    layout->SetAnchorMin(c.anchorMin);
    layout->SetAnchorMax(c.anchorMax);
    panel->AddComponent<SafeAreaBounds>();
    World().Wake(*panel);
    EXPECT_NEAR(layout->AnchorMin().x, c.expectedMin.x, 1e-5f);
    EXPECT_NEAR(layout->AnchorMin().y, c.expectedMin.y, 1e-5f);
    EXPECT_NEAR(layout->AnchorMax().x, c.expectedMax.x, 1e-5f);
    EXPECT_NEAR(layout->AnchorMax().y, c.expectedMax.y, 1e-5f);
  }
}

// The limits are plain arithmetic and need no engine. Here the top one is 1961 / 1920, about
// 1.021, so an anchor at 1 already lies within it and stays put.
TEST(SafeAreaBoundsMathTest, FullScreenMaxReachesAboveTheTop) {
  glm::vec2 min, max;
  SafeAreaBounds::NormalisedBounds({0, 0, 1080, 1920}, {1080, 1920}, min, max);
  EXPECT_EQ(min, glm::vec2(0, 0));
  EXPECT_FLOAT_EQ(max.x, 1.0f);
  EXPECT_FLOAT_EQ(max.y, (1920.0f + 41.0f) / 1920.0f);
}

TEST_F(SafeAreaBoundsTest, LaterSafeAreaChangesAreNotFollowed) {
  engine::Screen::Of().SetSize(1000, 2000);
  engine::GameObject* panel = World().CreateSuspended("Panel");
  auto* layout = panel->AddComponent<engine::RectLayout>();
  layout->SetAnchorMin({0, 0});
  layout->SetAnchorMax({1, 1});
  panel->AddComponent<SafeAreaBounds>();
  World().Wake(*panel);
  // If the change were followed, the top anchor would drop to 1041 / 2000 = 0.5205.
  engine::Screen::Of().SetSafeArea({0, 0, 1000, 1000});
  Tick(2);
  EXPECT_EQ(layout->AnchorMax(), glm::vec2(1, 1));
}

}  // namespace
