// The owner array of a field's grid: round robin over the characters, shuffled by the seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/stage/BlockOwnerOrder.h"

namespace {

TEST(BlockOwnerOrder, TwoCharactersOverTwentyBlocks) {
  const std::vector<int> expected = {2, 1, 2, 2, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 2};
  const std::vector<int> owners = game::MakeBlockOwners(20, {1, 2}, 7);
  EXPECT_EQ(owners, expected);
  EXPECT_EQ(std::count(owners.begin(), owners.end(), 1), 10);
  EXPECT_EQ(game::MakeBlockOwners(20, {1, 2}, 7), owners);  // same seed, same play after play
}

TEST(BlockOwnerOrder, SeedMinusFiveAgreesWithFive) {
  const std::vector<int> expected = {1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 2, 1, 1};
  EXPECT_EQ(game::MakeBlockOwners(20, {1, 2}, 5), expected);
  EXPECT_EQ(game::MakeBlockOwners(20, {1, 2}, -5), expected);
}

TEST(BlockOwnerOrder, ThreeCharactersOneCharacterAndEmptyGrids) {
  EXPECT_EQ(game::MakeBlockOwners(6, {1, 2, 3}, 0), (std::vector<int>{2, 1, 3, 1, 3, 2}));
  EXPECT_EQ(game::MakeBlockOwners(5, {4}, 9), (std::vector<int>(5, 4)));
  EXPECT_TRUE(game::MakeBlockOwners(0, {1, 2}, 9).empty());
  EXPECT_TRUE(game::MakeBlockOwners(4, {}, 9).empty());
}

}  // namespace
