// The global generator: per-seed determinism, a fixed reference sequence (replays depend on it
// staying the same on every platform), range bounds and rough uniformity of each draw kind.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace {

// Checks the random generator for exact repeatability and for the statistics of its draws. Some
// tests use the shared static interface and seed it themselves, the others own a generator with a
// fixed seed. Because the seeds are fixed, the statistical checks give the same result on each
// run. Changing how a draw consumes the generator's output can still shift their numbers.
TEST(Random, ReferenceSequenceForSeed) {
  // xoshiro128** seeded with splitmix32(42), computed independently from the published algorithm.
  engine::RandomGenerator g(42);
  const uint32_t expected[] = {0xa91e1cacu, 0x207b36e9u, 0x1c987ffau, 0xd09fde9eu};
  for (uint32_t e : expected) EXPECT_EQ(g.NextUInt(), e);
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  // Mixes four kinds of draw, so a kind that took its randomness from anywhere but the seeded
  // state would break the equality. Floats are compared exactly on purpose.
  auto draw = [](uint32_t seed) {
    engine::Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
      out.push_back(engine::Random::Value());
      out.push_back(static_cast<float>(engine::Random::Range(0, 1000)));
      out.push_back(engine::Random::Range(-5.0f, 5.0f));
      out.push_back(engine::Random::RotationUniform().w);
    }
    return out;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST(Random, StateRestoresTheSequence) {
  engine::Random::Seed(3);
  // Moves past the seed, so the saved state differs from a fresh one and restoring cannot be
  // mistaken for seeding again.
  engine::Random::Value();
  const auto state = engine::Random::GetState();
  const float a = engine::Random::Value();
  const int b = engine::Random::Range(0, 100);
  engine::Random::SetState(state);
  EXPECT_EQ(engine::Random::Value(), a);
  EXPECT_EQ(engine::Random::Range(0, 100), b);
}

TEST(Random, IntegerRangeExcludesUpperBound) {
  // The last row spans nearly all of int; its width, 4294967295, does not fit in an int. The
  // minimum is written as a subtraction because 2147483648 is not an int literal.
  struct Case {
    int min, max;
  } cases[] = {{1, 5}, {-3, 2}, {0, 1}, {-2147483647 - 1, 2147483647}};
  engine::RandomGenerator g(11);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
      const int v = g.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // Widened before subtracting, as the full-span row would overflow. Only narrow ranges can be
    // expected to show each value: 4000 draws cover at most 5 values here.
    if (static_cast<long long>(c.max) - c.min <= 10) {
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
  }
  // An empty or inverted range gives its lower end.
  EXPECT_EQ(g.Range(4, 4), 4);
  EXPECT_EQ(g.Range(9, 2), 9);
}

TEST(Random, IntegerRangeIsUniform) {
  engine::RandomGenerator g(5);
  std::array<int, 3> counts{};
  const int n = 30000;
  for (int i = 0; i < n; ++i) ++counts[g.Range(0, 3)];
  // Each count should be near 10000, give or take 500. The standard deviation is about 82, so the
  // margin is some six times that.
  for (int c : counts) EXPECT_NEAR(c, n / 3, n / 60);
}

TEST(Random, FloatRangeIncludesBothBounds) {
  engine::RandomGenerator g(1);
  float lo = 1e9f, hi = -1e9f;
  double sum = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const float v = g.Range(-2.0f, 0.5f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 0.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  // The outer 0.01 is 0.4% of the 2.5-wide interval, so about 80 of the 20000 draws should fall
  // there at each end.
  EXPECT_LT(lo, -1.99f);
  EXPECT_GT(hi, 0.49f);
  // The midpoint of -2 and 0.5 is -0.75.
  EXPECT_NEAR(sum / n, -0.75, 0.03);
  // Reversed bounds draw from the same interval; equal bounds give that value.
  for (int i = 0; i < 100; ++i) {
    const float v = g.Range(3.0f, 1.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 3.0f);
  }
  EXPECT_EQ(g.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, RotationsAndPointsAreUniform) {
  engine::RandomGenerator g(9);
  const int n = 20000;
  glm::vec3 meanForward(0), meanPoint(0);
  int innerHalf = 0;
  for (int i = 0; i < n; ++i) {
    const glm::quat q = g.RotationUniform();
    ASSERT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
    meanForward += q * glm::vec3(0, 0, 1);
    const glm::vec3 p = g.InsideUnitSphere();
    ASSERT_LE(glm::dot(p, p), 1.0f);
    meanPoint += p;
    // Volume grows with the cube of the radius, so 0.5 * 0.5 * 0.5 = 0.125 of the points belong
    // here. Picking the radius evenly would put half of them inside.
    if (glm::length(p) < 0.5f) ++innerHalf;
    ASSERT_NEAR(glm::length(g.OnUnitSphere()), 1.0f, 1e-5f);
    ASSERT_LE(glm::length(g.InsideUnitCircle()), 1.0f);
  }
  // Uniform directions cancel out, so a mean far from zero reveals a preferred side.
  EXPECT_LT(glm::length(meanForward / float(n)), 0.03f);
  EXPECT_LT(glm::length(meanPoint / float(n)), 0.03f);
  EXPECT_NEAR(innerHalf / double(n), 0.125, 0.01);  // volume share of the inner half radius
}

TEST(Random, AllZeroStateIsRejected) {
  engine::RandomGenerator g;
  g.SetState({0, 0, 0, 0});
  // An xoshiro generator whose state is all zero yields zero forever, so SetState must not keep
  // such a state.
  EXPECT_NE(g.NextUInt() | g.NextUInt(), 0u);
}

}  // namespace
