// The spatial hash: entries are found only near their bounds, leave cleanly, and oversized entries
// are seen by every query; removing, moving and re-entering ids in crowded cells (where removal
// moves other entries about) keeps every cell's list right, checked against a plain model; moving
// an id by its old and new range leaves every list exactly as entering it anew does.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <tuple>

#include "engine/physics/SpatialGrid.h"

namespace {

// Drives the spatial hash with hand-placed boxes, turning each box into a cell range for insertion
// and collecting the ids a query reports. The range used to insert an entry is also the one handed
// back to remove it. Ids are gathered in a set, so neither their order nor a repeated report
// affects the comparisons.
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
  // Results are candidates by cell, not exact overlaps: entry 3 ends at y = 0 and the query starts
  // at 0.5, but both touch the cell that begins at 0.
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
  // The query spans some 2000 x 20 x 2000 cells, 80 million, while only a few hold anything.
  EXPECT_EQ(Found(grid, Box({-1000, -10, -1000}, {1000, 10, 1000})), (std::set<uint32_t>{1, 2}));
  // Walking populated cells must still filter by range: the entry at 900 lies beyond 500.
  EXPECT_EQ(Found(grid, Box({-1000, -10, -1000}, {500, 10, 500})), (std::set<uint32_t>{1}));
}

TEST(SpatialGrid, RemovingOneEntryLeavesItsCellMatesFindable) {
  // Five ids in one cell: taking out the first, a middle one and the last moves the others about.
  engine::SpatialGrid grid(2.0f);
  const engine::Aabb here = Box({0.1f, 0.1f, 0.1f}, {0.2f, 0.2f, 0.2f});
  for (uint32_t id = 1; id <= 5; ++id) grid.Insert(id, grid.RangeOf(here));
  grid.Remove(1);
  EXPECT_EQ(Found(grid, here), (std::set<uint32_t>{2, 3, 4, 5}));
  grid.Remove(3);
  EXPECT_EQ(Found(grid, here), (std::set<uint32_t>{2, 4, 5}));
  grid.Remove(5);
  EXPECT_EQ(Found(grid, here), (std::set<uint32_t>{2, 4}));
  grid.Remove(5);  // not in the grid any more: nothing happens
  grid.Remove(99);
  EXPECT_EQ(Found(grid, here), (std::set<uint32_t>{2, 4}));
  grid.Insert(3, grid.RangeOf(here));
  grid.Remove(2);
  EXPECT_EQ(Found(grid, here), (std::set<uint32_t>{3, 4}));
  EXPECT_EQ(grid.EntryCount(), 2u);
}

TEST(SpatialGrid, InsertingAnIdAgainMovesIt) {
  engine::SpatialGrid grid(2.0f);
  const engine::Aabb a = Box({0, 0, 0}, {1, 1, 1}), b = Box({20, 0, 0}, {21, 1, 1});
  grid.Insert(4, grid.RangeOf(a));
  grid.Insert(4, grid.RangeOf(b));
  EXPECT_TRUE(Found(grid, a).empty());
  EXPECT_EQ(Found(grid, b), (std::set<uint32_t>{4}));
  EXPECT_EQ(grid.EntryCount(), 1u);
  EXPECT_EQ(grid.CellCount(), 1u);
}

TEST(SpatialGrid, RandomInsertsMovesAndRemovesMatchAModel) {
  // Small boxes in a small space, so cells are shared by many ids and removals reshuffle them.
  engine::SpatialGrid grid(1.0f);
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> pos(-4, 4), size(0.05f, 2.5f);
  std::uniform_int_distribution<uint32_t> pick(1, 60);
  std::map<uint32_t, engine::SpatialGrid::CellRange> model;
  auto inside = [](const glm::ivec3& c, const engine::SpatialGrid::CellRange& r) {
    return glm::all(glm::greaterThanEqual(c, r.min)) && glm::all(glm::lessThanEqual(c, r.max));
  };
  for (int op = 0; op < 3000; ++op) {
    const uint32_t id = pick(rng);
    if (rng() % 3 == 0) {
      grid.Remove(id);
      model.erase(id);
    } else {
      const glm::vec3 lo(pos(rng), pos(rng), pos(rng));
      const auto range = grid.RangeOf(Box(lo, lo + glm::vec3(size(rng), size(rng), size(rng))));
      grid.Insert(id, range);
      model[id] = range;
    }
    if (op % 25 != 0) continue;
    // Every cell of the space: the ids the grid lists there are exactly the model's.
    size_t entries = 0;
    std::set<std::tuple<int, int, int>> cells;
    for (const auto& [mid, r] : model) {
      ASSERT_TRUE(grid.Contains(mid));
      entries += static_cast<size_t>(engine::SpatialGrid::CellsIn(r));
      for (int x = r.min.x; x <= r.max.x; ++x)
        for (int y = r.min.y; y <= r.max.y; ++y)
          for (int z = r.min.z; z <= r.max.z; ++z) cells.insert({x, y, z});
    }
    ASSERT_EQ(grid.EntryCount(), entries) << "after operation " << op;
    ASSERT_EQ(grid.CellCount(), cells.size()) << "after operation " << op;
    for (int x = -5; x <= 6; ++x)
      for (int y = -5; y <= 6; ++y)
        for (int z = -5; z <= 6; ++z) {
          std::multiset<uint32_t> got, want;
          grid.Query(Box(glm::vec3(x, y, z) + 0.4f, glm::vec3(x, y, z) + 0.6f), [&](uint32_t q) { got.insert(q); });
          for (const auto& [mid, r] : model)
            if (inside({x, y, z}, r)) want.insert(mid);
          ASSERT_EQ(got, want) << "cell " << x << "," << y << "," << z << " after operation " << op;
        }
    // Reaching an id's neighbours through its own entries finds what a query by its range finds.
    for (const auto& [mid, r] : model) {
      std::multiset<uint32_t> around, byRange;
      ASSERT_TRUE(grid.QueryAround(mid, [&](uint32_t q) { around.insert(q); }));
      grid.Query(Box(glm::vec3(r.min) + 0.5f, glm::vec3(r.max) + 0.5f), [&](uint32_t q) { byRange.insert(q); });
      ASSERT_EQ(around, byRange) << "id " << mid << " after operation " << op;
    }
  }
  for (const auto& [mid, r] : model) grid.Remove(mid);
  EXPECT_EQ(grid.EntryCount(), 0u);
  EXPECT_EQ(grid.CellCount(), 0u);
}

TEST(SpatialGrid, MoveLeavesTheSameListsInTheSameOrderAsInsert) {
  // Two grids see the same operations, one entering moved ids anew, one moving them from their
  // old range: every query must visit the same ids in the same order (the order decides the
  // order of trigger events), through small steps across cell borders, jumps, and ranges that
  // grow past the oversized limit and back.
  engine::SpatialGrid inserted(1.0f), moved(1.0f);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-4, 4), size(0.05f, 2.5f), nudge(-0.3f, 0.3f);
  std::uniform_int_distribution<uint32_t> pick(1, 40);
  std::map<uint32_t, std::pair<glm::vec3, engine::SpatialGrid::CellRange>> placed;
  for (int op = 0; op < 4000; ++op) {
    const uint32_t id = pick(rng);
    const auto it = placed.find(id);
    const int kind = static_cast<int>(rng() % 10);
    if (kind == 0) {
      inserted.Remove(id);
      moved.Remove(id);
      placed.erase(id);
      continue;
    }
    glm::vec3 lo(pos(rng), pos(rng), pos(rng));
    glm::vec3 extent(size(rng), size(rng), size(rng));
    if (it != placed.end() && kind < 7) lo = it->second.first + glm::vec3(nudge(rng), nudge(rng), nudge(rng));
    if (kind == 9) extent = glm::vec3(9.0f);  // past the oversized limit at 1 m cells
    const auto range = inserted.RangeOf(Box(lo, lo + extent));
    inserted.Insert(id, range);
    if (it != placed.end()) {
      moved.Move(id, it->second.second, range);
    } else {
      moved.Insert(id, range);
    }
    placed[id] = {lo, range};
    if (op % 20 != 0) continue;
    ASSERT_EQ(inserted.EntryCount(), moved.EntryCount()) << "after operation " << op;
    ASSERT_EQ(inserted.CellCount(), moved.CellCount()) << "after operation " << op;
    for (int x = -5; x <= 6; ++x)
      for (int y = -5; y <= 6; ++y)
        for (int z = -5; z <= 6; ++z) {
          const engine::Aabb cell = Box(glm::vec3(x, y, z) + 0.4f, glm::vec3(x, y, z) + 0.6f);
          std::vector<uint32_t> a, b;
          inserted.Query(cell, [&](uint32_t q) { a.push_back(q); });
          moved.Query(cell, [&](uint32_t q) { b.push_back(q); });
          ASSERT_EQ(a, b) << "cell " << x << "," << y << "," << z << " after operation " << op;
        }
    for (const auto& [pid, p] : placed) {
      std::vector<uint32_t> a, b;
      const bool aroundA = inserted.QueryAround(pid, [&](uint32_t q) { a.push_back(q); });
      const bool aroundB = moved.QueryAround(pid, [&](uint32_t q) { b.push_back(q); });
      ASSERT_EQ(aroundA, aroundB) << "id " << pid << " after operation " << op;
      ASSERT_EQ(a, b) << "id " << pid << " after operation " << op;
    }
  }
}

}  // namespace
