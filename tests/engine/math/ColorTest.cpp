// Colour conversions: known hue/saturation/value pairs both ways, hue wrapping and the
// high-dynamic-range switch.
#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace {

// Converts colours between RGB and HSV and compares all four channels within a small tolerance.
// Hue is a fraction of a full turn, not degrees, and value may exceed 1 for bright colours. The
// tests go from a table of known pairs to the edges: hue wrap, clamping, alpha and interpolation.
void ExpectColor(const engine::Color& actual, const engine::Color& expected, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " channel " << i;
}

TEST(Color, HsvTableBothWays) {
  struct Case {
    const char* what;
    engine::Color rgb;
    glm::vec3 hsv;
  } cases[] = {
      {"red", {1, 0, 0, 1}, {0, 1, 1}},
      {"green", {0, 1, 0, 1}, {1.0f / 3, 1, 1}},
      {"blue", {0, 0, 1, 1}, {2.0f / 3, 1, 1}},
      {"magenta", {1, 0, 1, 1}, {5.0f / 6, 1, 1}},
      {"orange", {1, 0.5f, 0, 1}, {1.0f / 12, 1, 1}},
      {"muted blue", {0.2f, 0.4f, 0.6f, 1}, {210.0f / 360, 2.0f / 3, 0.6f}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
      {"black", {0, 0, 0, 1}, {0, 0, 0}},
      {"bright HDR red", {2, 0, 0, 1}, {0, 1, 2}},
  };
  // For the muted blue the largest channel, 0.6, is the value, and (0.6 - 0.2) / 0.6 = 2/3 is the
  // saturation. Blue leads, so the hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 3.5 / 6, or 210 degrees.
  // Grey and black have no hue and report 0.
  for (const auto& c : cases) {
    const glm::vec3 hsv = engine::RGBToHSV(c.rgb);
    EXPECT_NEAR(hsv.x, c.hsv.x, 1e-5f) << c.what << " hue";
    EXPECT_NEAR(hsv.y, c.hsv.y, 1e-5f) << c.what << " saturation";
    EXPECT_NEAR(hsv.z, c.hsv.z, 1e-5f) << c.what << " value";
    // The last argument keeps values above 1; without it the row with value 2 would come back as
    // plain red.
    ExpectColor(engine::HSVToRGB(c.hsv.x, c.hsv.y, c.hsv.z, true), c.rgb, c.what);
  }
}

TEST(Color, HueStaysBelowOne) {
  // Red with a trace of blue sits just below hue 1 and must wrap to 0, never reach 1.
  const engine::Color colours[] = {{1, 0, 1e-8f, 1}, {1, 0, 1e-3f, 1}, {0.9f, 0.1f, 0.5f, 1}};
  for (const auto& c : colours) {
    float h, s, v;
    engine::RGBToHSV(c, h, s, v);
    EXPECT_GE(h, 0.0f);
    // A hue of about -1e-8 / 6 plus 1 rounds to exactly 1.0f, so adding a turn to negative hues is
    // not enough to stay below 1.
    EXPECT_LT(h, 1.0f);
  }
  // Hue wraps around on the way back.
  ExpectColor(engine::HSVToRGB(1.0f, 1, 1), {1, 0, 0, 1}, "hue 1 is red");
  ExpectColor(engine::HSVToRGB(1.25f, 1, 1), engine::HSVToRGB(0.25f, 1, 1), "hue 1.25");
  // A negative hue must wrap upwards, -0.75 + 1 = 0.25; a plain fmod would keep the sign.
  ExpectColor(engine::HSVToRGB(-0.75f, 1, 1), engine::HSVToRGB(0.25f, 1, 1), "hue -0.75");
}

TEST(Color, HdrDoesNotClamp) {
  // Saturation above 1 pushes the other channels below 0; value above 1 pushes the top one over 1.
  ExpectColor(engine::HSVToRGB(0, 1.2f, 1, true), {1, -0.2f, -0.2f, 1}, "oversaturated, hdr");
  ExpectColor(engine::HSVToRGB(0, 1.2f, 1, false), {1, 0, 0, 1}, "oversaturated, clamped");
  // Hue 0.5 is cyan: green and blue take the value 2, and red gets 2 * (1 - 0.5) = 1. Clamping
  // then turns it into white, as the next check shows.
  ExpectColor(engine::HSVToRGB(0.5f, 0.5f, 2, true), {1, 2, 2, 1}, "bright, hdr");
  ExpectColor(engine::HSVToRGB(0.5f, 0.5f, 2, false), {1, 1, 1, 1}, "bright, clamped");
}

TEST(Color, AlphaOfConversionIsOneAndLerpClamps) {
  EXPECT_EQ(engine::HSVToRGB(0.3f, 0.3f, 0.3f).a, 1.0f);
  ExpectColor(engine::LerpColor(engine::GlobalColor::Black, engine::GlobalColor::White, 0.5f),
              {0.5f, 0.5f, 0.5f, 1}, "middle");
  ExpectColor(engine::LerpColor(engine::GlobalColor::Black, engine::GlobalColor::White, 3.0f),
              engine::GlobalColor::White, "clamped");
}

}  // namespace
