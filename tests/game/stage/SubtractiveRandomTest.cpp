// The seeded order generator: its first draws for several seeds (values of the published
// subtractive generator with this seeding), sign-blind seeds, and draws staying in range.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/stage/SubtractiveRandom.h"

namespace {

struct SeedCase {
  int32_t seed;
  std::vector<int32_t> first;
};

TEST(SubtractiveRandom, FirstDrawsPerSeed) {
  const SeedCase cases[] = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
      {5, {726643700, 610783965, 564707973, 1342984399, 995276750}},
      {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {123456, {570869451, 228016717, 63082525, 791561502, 1781384151}},
      // Seeds above the generator's seed constant mix negative table entries with wrap-around.
      {2000000000, {224431583, 2141996799, 1553033465, 1565626964, 1582548916}},
      {INT32_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
  };
  for (const SeedCase& c : cases) {
    game::SubtractiveRandom random(c.seed);
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(random.Next(), c.first[i]) << "seed " << c.seed << " draw " << i;
  }
}

TEST(SubtractiveRandom, NegativeSeedsDrawLikeTheirMagnitude) {
  for (int32_t seed : {5, 77, 2000000000}) {
    game::SubtractiveRandom positive(seed), negative(-seed);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(positive.Next(), negative.Next()) << "seed " << seed << " draw " << i;
  }
  // The smallest value has no positive twin; it seeds as 2^31 - 1 and must not overflow.
  game::SubtractiveRandom smallest(INT32_MIN), largest(INT32_MAX);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(smallest.Next(), largest.Next()) << "draw " << i;
}

TEST(SubtractiveRandom, DrawsStayBelowTheModulusPastTheTableWrap) {
  game::SubtractiveRandom random(31337);
  for (int i = 0; i < 10000; ++i) {
    const int32_t r = random.Next();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, game::SubtractiveRandom::kModulus);
  }
}

}  // namespace
