// The nine-slice grid: corners keep their size however the rectangle is stretched, the texture's
// lines do not move with it, and a rectangle smaller than its borders shrinks them alike.
#include <gtest/gtest.h>

#include "engine/ui/NineSlice.h"

namespace {

TEST(NineSlice, CornersKeepTheirSizeWhenStretchedAndShrinkOnlyBelowTheirBorders) {
  const glm::vec4 border(10, 8, 12, 6);  // left, bottom, right, top on screen
  const glm::vec4 uvBorder(0.25f, 0.2f, 0.3f, 0.15f);
  struct Case {
    engine::Rect rect;
    glm::vec4 expectBorder;  // what the corners get
  };
  const Case cases[] = {
      {{0, 0, 40, 20}, border},                   // barely larger than the borders
      {{30, 50, 400, 120}, border},               // stretched wide
      {{-5, 7, 22.5f, 900}, border},              // stretched tall
      {{0, 0, 11, 7}, {5, 4, 6, 3}},              // half the borders: both shrink alike
      {{0, 0, 0, 0}, {0, 0, 0, 0}},               // nothing to draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect.width << " x " << c.rect.height);
    const engine::NineSliceGrid g = engine::MakeNineSlice(c.rect, border, uvBorder);
    EXPECT_FLOAT_EQ(g.x[0], c.rect.x);
    EXPECT_FLOAT_EQ(g.x[1] - g.x[0], c.expectBorder.x);
    EXPECT_FLOAT_EQ(g.x[3] - g.x[2], c.expectBorder.z);
    EXPECT_FLOAT_EQ(g.x[3], c.rect.x + c.rect.width);
    EXPECT_FLOAT_EQ(g.y[0], c.rect.y);
    EXPECT_FLOAT_EQ(g.y[1] - g.y[0], c.expectBorder.y);
    EXPECT_FLOAT_EQ(g.y[3] - g.y[2], c.expectBorder.w);
    EXPECT_FLOAT_EQ(g.y[3], c.rect.y + c.rect.height);
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(g.x[i], g.x[i + 1]);
      EXPECT_LE(g.y[i], g.y[i + 1]);
    }
    // The texture is cut at the same lines whatever the rectangle.
    EXPECT_FLOAT_EQ(g.u[0], 0.0f);
    EXPECT_FLOAT_EQ(g.u[1], 0.25f);
    EXPECT_FLOAT_EQ(g.u[2], 0.7f);
    EXPECT_FLOAT_EQ(g.u[3], 1.0f);
    EXPECT_FLOAT_EQ(g.v[1], 0.2f);
    EXPECT_FLOAT_EQ(g.v[2], 0.85f);
  }
}

TEST(NineSlice, NegativeBordersCountAsNone) {
  const engine::NineSliceGrid g = engine::MakeNineSlice({0, 0, 100, 50}, {-4, 0, 10, 0}, {0, 0, 0.1f, 0});
  EXPECT_FLOAT_EQ(g.x[1], 0.0f);
  EXPECT_FLOAT_EQ(g.x[2], 90.0f);
}

}  // namespace
