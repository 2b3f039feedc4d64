// The spatial hash: entries are found only near their bounds, leave cleanly, and oversized entries
// are seen by every query.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/SpatialGrid.h"

namespace {

std::set<uint32_t> Found(const engine::SpatialGrid& grid, const engine::Aabb& box) {
  std::set<uint32_t> out;
  grid.Query(box, [&](uint32_t id) { out.insert(id); });
  return out;
}

engine::Aabb Box(glm::vec3 min, glm::vec3 max) { return {min, max}; }

TEST(SpatialGrid, QueriesSeeOnlyNearbyEntries) {
  engine::SpatialGrid grid(2.0f);
  grid.Insert(1, grid.RangeOf(Box({0, 0, 0}, {1, 1, 1})));
  grid.Insert(2, grid.RangeOf(Box({10, 0, 10}, {11, 1, 11})));
  grid.Insert(3, grid.RangeOf(Box({-3, -1, -3}, {3, 0, 3})));  // spans several cells
  EXPECT_EQ(Found(grid, Box({0.5f, 0.5f, 0.5f}, {0.6f, 0.6f, 0.6f})), (std::set<uint32_t>{1, 3}));
  EXPECT_EQ(Found(grid, Box({10.2f, 0, 10.2f}, {10.4f, 0.5f, 10.4f})), (std::set<uint32_t>{2}));
  EXPECT_EQ(Found(grid, Box({-2.5f, -0.5f, 2.5f}, {-2.4f, -0.4f, 2.6f})), (std::set<uint32_t>{3}));
  EXPECT_TRUE(Found(grid, Box({50, 0, 50}, {51, 1, 51})).empty());
  // Negative coordinates land in their own cells, not mirrored onto positive ones.
  EXPECT_TRUE(Found(grid, Box({-11, 0, -11}, {-10, 1, -10})).empty());
}

TEST(SpatialGrid, RemoveLeavesNoTrace) {
  engine::SpatialGrid grid(2.0f);
  const auto range = grid.RangeOf(Box({-3, 0, -3}, {3, 1, 3}));
  grid.Insert(7, range);
  grid.Insert(8, grid.RangeOf(Box({0, 0, 0}, {1, 1, 1})));
  const size_t cellsWithBoth = grid.CellCount();
  grid.Remove(7);
  EXPECT_EQ(Found(grid, Box({-3, 0, -3}, {3, 1, 3})), (std::set<uint32_t>{8}));
  EXPECT_LT(grid.CellCount(), cellsWithBoth);  // emptied cells are dropped
  EXPECT_EQ(grid.EntryCount(), 1u);
}

TEST(SpatialGrid, OversizedEntriesAreAlwaysCandidates) {
  engine::SpatialGrid grid(1.0f);
  const auto sea = grid.RangeOf(Box({-500, -1, -500}, {500, 0, 500}));
  ASSERT_TRUE(sea.oversized);
  grid.Insert(1, sea);
  EXPECT_EQ(grid.CellCount(), 0u);
  EXPECT_EQ(Found(grid, Box({3, 0, 3}, {4, 1, 4})), (std::set<uint32_t>{1}));
  grid.Remove(1);
  EXPECT_TRUE(Found(grid, Box({3, 0, 3}, {4, 1, 4})).empty());
}

TEST(SpatialGrid, WideQueryWalksPopulatedCells) {
  engine::SpatialGrid grid(1.0f);
  grid.Insert(1, grid.RangeOf(Box({0, 0, 0}, {0.5f, 0.5f, 0.5f})));
  grid.Insert(2, grid.RangeOf(Box({900, 0, 900}, {900.5f, 0.5f, 900.5f})));
  EXPECT_EQ(Found(grid, Box({-1000, -10, -1000}, {1000, 10, 1000})), (std::set<uint32_t>{1, 2}));
  EXPECT_EQ(Found(grid, Box({-1000, -10, -1000}, {500, 10, 500})), (std::set<uint32_t>{1}));
}

}  // namespace
