// Uniform spatial hash of the physics world: each collider's bounds are entered into the cubic
// cells they cover, so a query touches only the colliders near it and the cost of a step does not
// grow with the number of far-away static colliders. Colliders too big for the grid (more than
// kMaxCellsPerEntry cells) sit on one list that every query visits. Ids are the caller's.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Shape.h"

namespace engine {

class SpatialGrid {
 public:
  static constexpr float kDefaultCellSize = 2.0f;
  static constexpr int64_t kMaxCellsPerEntry = 512;

  struct CellRange {
    glm::ivec3 min{0};
    glm::ivec3 max{-1};
    bool oversized = false;
    bool operator==(const CellRange&) const = default;
  };

  explicit SpatialGrid(float cellSize = kDefaultCellSize);

  float CellSize() const { return _cellSize; }
  CellRange RangeOf(const Aabb& bounds) const;

  void Insert(uint32_t id, const CellRange& range);
  void Remove(uint32_t id, const CellRange& range);

  // Calls visit(id) for every entry in the cells `bounds` covers, and for every oversized entry.
  // An id that spans several of those cells is visited once per cell: callers de-duplicate.
  template <class F>
  void Query(const Aabb& bounds, F&& visit) const {
    for (uint32_t id : _oversized) visit(id);
    const CellRange r = RangeOf(bounds);
    const int64_t count = CellsIn(r);
    if (count > static_cast<int64_t>(_cells.size())) {
      // A query wider than the populated grid: walk the populated cells instead.
      for (const auto& [key, ids] : _cells) {
        const glm::ivec3 c = Unpack(key);
        if (c.x < r.min.x || c.x > r.max.x || c.y < r.min.y || c.y > r.max.y || c.z < r.min.z || c.z > r.max.z)
          continue;
        for (uint32_t id : ids) visit(id);
      }
      return;
    }
    for (int x = r.min.x; x <= r.max.x; ++x)
      for (int y = r.min.y; y <= r.max.y; ++y)
        for (int z = r.min.z; z <= r.max.z; ++z) {
          auto it = _cells.find(Pack({x, y, z}));
          if (it == _cells.end()) continue;
          for (uint32_t id : it->second) visit(id);
        }
  }

  size_t CellCount() const { return _cells.size(); }
  size_t OversizedCount() const { return _oversized.size(); }
  size_t EntryCount() const;
  // Rough heap use of the grid (cells, buckets, id storage), for budgets and benchmarks.
  size_t MemoryBytes() const;

  static int64_t CellsIn(const CellRange& r);

 private:
  static uint64_t Pack(const glm::ivec3& c);
  static glm::ivec3 Unpack(uint64_t key);

  float _cellSize;
  float _inverseCellSize;
  std::unordered_map<uint64_t, std::vector<uint32_t>> _cells;
  std::vector<uint32_t> _oversized;
};

}  // namespace engine
