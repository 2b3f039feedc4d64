// Rect layout: anchors, pivot, anchored position and size delta, nesting, and screen pixels.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

// Layout arithmetic is checked twice: as a table of LayoutCase rows fed to RectIn with a given
// parent, then through a real canvas with nested objects. A row holds the layout's five inputs and
// the rectangle they must give, with y growing upwards. The nested test adds what the table leaves
// out, namely finding the parent layout and converting canvas units to pixels.
struct LayoutCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  engine::Rect expected;
};

// The size is the anchor span of the parent plus the size delta, and the pivot is the point of the
// rectangle that the position places. For the top bar that is 640 x (0 + 80) with its top edge at
// 1136, so y = 1136 - 80 = 1056.
TEST(RectLayoutMath, RectInParent) {
  const engine::Rect parent{0, 0, 640, 1136};
  const LayoutCase cases[] = {
      {"centred default", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {270, 518, 100, 100}},
      {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 640, 1136}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10, 600, 1116}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 50}, {10, 1076, 200, 50}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 40}, {535, 5, 100, 40}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 1056, 640, 80}},
      {"offset pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}, {320, 568, 100, 100}},
  };
  for (const auto& c : cases) {
    // CreateGameObject takes no engine argument, and this plain TEST has no fixture to supply one,
    // so an engine must exist before the object is made.
    engine::Engine e;
    auto* go = engine::CreateGameObject("r");
    auto* r = go->AddComponent<engine::RectLayout>();
    r->SetAnchorMin(c.anchorMin);
    r->SetAnchorMax(c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetAnchoredPosition(c.position);
    r->SetSizeDelta(c.sizeDelta);
    const engine::Rect got = r->RectIn(parent);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_FLOAT_EQ(got.height, c.expected.height) << c.what;
  }
}

TEST_F(UiTest, NestedLayoutsAndScreenPixels) {
  engine::Screen::Of().SetSize(1280, 2272);  // scale factor 2
  auto* canvas = MakeCanvas();
  auto* panel = MakeRect("Panel", *canvas, {0, 0}, {-40, -20});
  // Once the anchors span the parent, the size passed above turns into margins: 640 - 40 by 1136 -
  // 20, centred at (20, 10).
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  auto* holder = Create("NoLayout", &panel->GetTransform());  // a plain object between layouts
  auto* child = MakeRect("Child", holder->GetTransform(), {10, 0}, {100, 100});
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0, 0});
  child->SetPivot({0, 0});

  EXPECT_EQ(panel->CanvasRect(), (engine::Rect{20, 10, 600, 1116}));
  // Measured from the panel's corner, (20 + 10, 10 + 0), as if the object in between were not
  // there.
  EXPECT_EQ(child->CanvasRect(), (engine::Rect{30, 10, 100, 100}));
  EXPECT_EQ(child->ScreenRect(), (engine::Rect{60, 20, 200, 200}));
  EXPECT_EQ(child->GetCanvas(), canvas);
}

}  // namespace
