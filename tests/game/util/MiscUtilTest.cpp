// Numeric, colour, weighted-choice and list helpers at their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/util/MiscUtil.h"

namespace {

// Feeds small tables of inputs and worked results to the numeric, list, random and colour helpers,
// with most rows placed at an edge: zero time, negative remainders, empty lists, zero weights. The
// tests share no data, but the two weighted-choice tests seed the engine's global random generator
// first so that their draws repeat. Float results are compared with a tolerance where rounding is
// expected.
TEST(MiscUtil, Gradually) {
  struct Case {
    float time, coefficient, baseTime, from, to, expected;
  };
  // The expected values fit a remaining gap of (1 - coefficient) ^ (time / baseTime), with the
  // coefficient held to 0..1. For 10 to 20 with coefficient 0.5 and time equal to baseTime, half
  // the gap is left, giving 15.
  const Case cases[] = {
      {2, 0.5f, 1, 0, 1, 0.75f},      // 1 + (0 - 1) * 0.25
      {0, 0.5f, 1, 0, 1, 0.0f},       // time 0 gives `from`
      {0, 2.0f, 1, 3, 7, 3.0f},       // ... for any coefficient
      {0.01f, 1.5f, 1, 0, 1, 1.0f},   // coefficient above 1 jumps to `to`
      {5, 1.0f, 1, -4, 4, 4.0f},
      {2, 0.5f, 2, 10, 20, 15.0f},    // one baseTime keeps half the gap
      {3, 0.0f, 1, 2, 9, 2.0f},       // coefficient 0 never moves
      {1, -1.0f, 1, 2, 9, 2.0f},      // negative coefficient clamps to 0
  };
  for (const Case& c : cases)
    EXPECT_NEAR(MiscUtil::Gradually(c.time, c.coefficient, c.baseTime, c.from, c.to), c.expected, 1e-6f)
        << c.time << " " << c.coefficient;
  // Matches the first row, so the defaults must act as baseTime 1, from 0 and to 1.
  EXPECT_FLOAT_EQ(MiscUtil::Gradually(2, 0.5f), 0.75f);  // the defaults
}

TEST(MiscUtil, Remainders) {
  struct Case {
    float got, expected;
  };
  // The result takes the divisor's sign, unlike C++'s own remainder, where -1 % 3 is -1. So -1 mod
  // 3 is 2, and -450 degrees plus two turns is 270.
  const Case cases[] = {
      {MiscUtil::Mod01(-0.25f), 0.75f},  {MiscUtil::Mod01(1.25f), 0.25f},  {MiscUtil::Mod01(-1.0f), 0.0f},
      {MiscUtil::Mod01(0.0f), 0.0f},     {MiscUtil::Mod01(3.5f), 0.5f},    {MiscUtil::UnsignedDegrees(-90), 270},
      {MiscUtil::UnsignedDegrees(720), 0}, {MiscUtil::UnsignedDegrees(-450), 270},
      {MiscUtil::UnsignedDegrees(359), 359}, {MiscUtil::UnsignedMod(-1, 3), 2}, {MiscUtil::UnsignedMod(7, 3), 1},
      {MiscUtil::UnsignedMod(-6, 3), 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].expected) << i;
  // 1 - 1e-9 is not representable as a float and rounds to 1, so the upper bound has to include 1
  // itself.
  const float tiny = MiscUtil::Mod01(-1e-9f);
  EXPECT_GE(tiny, 0.0f);
  EXPECT_LE(tiny, 1.0f);
}

TEST(MiscUtil, InverseLerpUnclamped) {
  const float inf = std::numeric_limits<float>::infinity();
  // An empty span would give 0 / 0, which is NaN, when the value sits on it. The helper answers
  // positive infinity there, and otherwise the infinity on the value's side.
  EXPECT_EQ(MiscUtil::InverseLerpUnclamped(2, 2, 2), inf);
  EXPECT_EQ(MiscUtil::InverseLerpUnclamped(2, 2, 3), inf);
  EXPECT_EQ(MiscUtil::InverseLerpUnclamped(2, 2, 1), -inf);
  EXPECT_FLOAT_EQ(MiscUtil::InverseLerpUnclamped(0, 10, 15), 1.5f);
  // A reversed span works too: (15 - 10) / (0 - 10) is -0.5, and it is not clamped to 0.
  EXPECT_FLOAT_EQ(MiscUtil::InverseLerpUnclamped(10, 0, 15), -0.5f);
  // Computed in double: a span that float cannot tell apart still answers.
  EXPECT_FLOAT_EQ(MiscUtil::InverseLerpUnclamped(1e9, 1e9 + 1, 1e9 + 0.5), 0.5f);
}

TEST(MiscUtil, SearchSorted) {
  const std::vector<int> list = {1, 3, 3, 5};
  struct Case {
    int value, index;
  };
  // The result is the first index whose element is not less than the value. So 3 finds the earlier
  // of its two copies at 1, 4 lands on the 5 at index 3, and 6 gives the list's size, which is not
  // a valid element index.
  const Case cases[] = {{3, 1}, {6, 4}, {0, 0}, {1, 0}, {2, 1}, {4, 3}, {5, 3}};
  for (const Case& c : cases) EXPECT_EQ(MiscUtil::SearchSorted(list, c.value), c.index) << c.value;
  EXPECT_EQ(MiscUtil::SearchSorted(std::vector<int>{}, 3), 0);
  EXPECT_EQ(MiscUtil::SearchSorted(std::vector<float>{0.5f}, 0.5f), 0);
  EXPECT_EQ(MiscUtil::SearchSorted(std::vector<float>{0.5f}, 0.6f), 1);
}

TEST(MiscUtil, ForceListSize) {
  std::vector<int> shrink = {1, 2, 3, 4, 5};
  MiscUtil::ForceListSize(shrink, 2);
  EXPECT_EQ(shrink, (std::vector<int>{1, 2}));
  std::vector<int> grow = {1, 2, 3, 4, 5};
  // The old elements stay in front and only the two added places take the fill value 9.
  MiscUtil::ForceListSize(grow, 7, 9);
  EXPECT_EQ(grow, (std::vector<int>{1, 2, 3, 4, 5, 9, 9}));
  std::vector<std::string> typeDefault = {"a"};
  // Without a fill value the new places hold the element type's default.
  MiscUtil::ForceListSize(typeDefault, 3);
  EXPECT_EQ(typeDefault, (std::vector<std::string>{"a", "", ""}));
  MiscUtil::ForceListSize(typeDefault, 0);
  EXPECT_TRUE(typeDefault.empty());
}

TEST(MiscUtil, WeightedChoiceFollowsTheWeights) {
  // A fixed seed makes the draws repeat, so the statistical check below cannot fail by chance from
  // run to run.
  engine::Random::Seed(1234);
  int counts[3] = {0, 0, 0};
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) {
    const int k = MiscUtil::WeightedRandomChoice(std::vector<int>{0, 3, 1});
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 3);
    ++counts[k];
  }
  EXPECT_EQ(counts[0], 0);
  const double ratio = static_cast<double>(counts[1]) / counts[2];
  // Weights 3 and 1 should give about 30000 and 10000 draws. The ratio's standard deviation is
  // then near 0.035, so 0.2 leaves wide room while still catching a wrong weighting.
  EXPECT_NEAR(ratio, 3.0, 0.2);
}

TEST(MiscUtil, WeightedChoiceEdges) {
  engine::Random::Seed(7);
  // With no positive weight the answer is index 0, even for the empty list on the next line, where
  // no element 0 exists. A caller must check for an empty list before indexing with the result.
  EXPECT_EQ(MiscUtil::WeightedRandomChoice(std::vector<int>{0, 0, 0}), 0);
  EXPECT_EQ(MiscUtil::WeightedRandomChoice(std::vector<int>{}), 0);
  EXPECT_EQ(MiscUtil::WeightedRandomChoice(std::vector<int>{0, 0, 5}), 2);
  const std::vector<std::pair<std::string, int>> named = {{"zero", 0}, {"only", 4}};
  // The paired form returns the name, not the index; the repeats give the zero-weight name many
  // chances to appear wrongly.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(MiscUtil::WeightedRandomChoice(named), "only");
  EXPECT_EQ(MiscUtil::WeightedRandomChoice(std::vector<std::pair<std::string, int>>{{"none", 0}}), "");
}

TEST(MiscUtil, Colours) {
  const engine::Color c(0.2f, 0.4f, 0.6f, 0.5f);
  EXPECT_EQ(MiscUtil::CopyColor(c), c);
  // The optional arguments go in r, g, b, a order, and nullopt keeps that channel: here only green
  // and alpha change.
  EXPECT_EQ(MiscUtil::CopyColor(c, std::nullopt, 1.0f, std::nullopt, 0.0f), engine::Color(0.2f, 1.0f, 0.6f, 0.0f));

  // Red shifted by a third of the wheel is green, by two thirds blue; alpha becomes 1.
  const engine::Color red(1.0f, 0.0f, 0.0f, 0.3f);
  const engine::Color green = MiscUtil::ShiftHue(red, 1.0f / 3.0f);
  EXPECT_NEAR(green.r, 0.0f, 1e-5f);
  EXPECT_NEAR(green.g, 1.0f, 1e-5f);
  EXPECT_NEAR(green.b, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(green.a, 1.0f);
  const engine::Color back = MiscUtil::ShiftHue(red, -1.0f / 3.0f);  // wraps below 0
  EXPECT_NEAR(back.b, 1.0f, 1e-5f);
  EXPECT_NEAR(back.r, 0.0f, 1e-5f);
  // Bright colours are not clamped on the way back.
  const engine::Color hdr = MiscUtil::ShiftHue(engine::Color(2.0f, 0.0f, 0.0f, 1.0f), 0.0f);
  EXPECT_NEAR(hdr.r, 2.0f, 1e-5f);
}

TEST(MiscUtil, PlaneVectors) {
  EXPECT_EQ(MiscUtil::Y0({1, 2, 3}), glm::vec3(1, 0, 3));
  EXPECT_EQ(MiscUtil::XZ2({1, 2, 3}), glm::vec2(1, 3));
  EXPECT_EQ(MiscUtil::XZ3({1, 3}), glm::vec3(1, 0, 3));
}

}  // namespace
