// Uniform spatial hash (see SpatialGrid.h).
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Three coordinates of 21 bits take 63 bits, so a whole cell fits in one 64-bit key. The offset of
// 1048576 makes negative coordinates non-negative before packing.
constexpr int kBits = 21;
constexpr int64_t kOffset = int64_t(1) << (kBits - 1);
constexpr uint64_t kMask = (uint64_t(1) << kBits) - 1;

// Floor rather than truncation keeps cells equal in size across zero: with 2 m cells, -0.5 falls
// in cell -1, not 0. The limits are written as negated comparisons so that NaN, which fails every
// comparison, is caught before the conversion to int.
int CellCoord(float v, float inverseCellSize) {
  const float c = std::floor(v * inverseCellSize);
  // Keep far-out (or non-finite) values inside the packable range.
  if (!(c > -static_cast<float>(kOffset - 1))) return static_cast<int>(-(kOffset - 1));
  if (!(c < static_cast<float>(kOffset - 1))) return static_cast<int>(kOffset - 1);
  return static_cast<int>(c);
}

// Fills the gap with the last id, which avoids shifting but changes the order. An absent id is
// ignored.
void EraseId(std::vector<uint32_t>& ids, uint32_t id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return;
  *it = ids.back();
  ids.pop_back();
}
}  // namespace

// The inverse is computed from _cellSize, so that member must stay declared first.
SpatialGrid::SpatialGrid(float cellSize)
    : _cellSize(cellSize > 0 ? cellSize : kDefaultCellSize), _inverseCellSize(1.0f / _cellSize) {}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Aabb& bounds) const {
  CellRange r;
  for (int i = 0; i < 3; ++i) {
    r.min[i] = CellCoord(bounds.min[i], _inverseCellSize);
    r.max[i] = CellCoord(bounds.max[i], _inverseCellSize);
  }
  r.oversized = CellsIn(r) > kMaxCellsPerEntry;
  return r;
}

// An inverted range, such as the default 0 to -1, counts as no cells. Even the widest clamped
// range, 2097151 cells per axis, fits in 64 bits.
int64_t SpatialGrid::CellsIn(const CellRange& r) {
  int64_t n = 1;
  for (int i = 0; i < 3; ++i) n *= std::max<int64_t>(0, int64_t(r.max[i]) - r.min[i] + 1);
  return n;
}

uint64_t SpatialGrid::Pack(const glm::ivec3& c) {
  return (uint64_t(int64_t(c.x) + kOffset) & kMask) | ((uint64_t(int64_t(c.y) + kOffset) & kMask) << kBits) |
         ((uint64_t(int64_t(c.z) + kOffset) & kMask) << (2 * kBits));
}

glm::ivec3 SpatialGrid::Unpack(uint64_t key) {
  return {static_cast<int>(int64_t(key & kMask) - kOffset), static_cast<int>(int64_t((key >> kBits) & kMask) - kOffset),
          static_cast<int>(int64_t((key >> (2 * kBits)) & kMask) - kOffset)};
}

void SpatialGrid::Insert(uint32_t id, const CellRange& r) {
  if (r.oversized) {
    _oversized.push_back(id);
    return;
  }
  for (int x = r.min.x; x <= r.max.x; ++x)
    for (int y = r.min.y; y <= r.max.y; ++y)
      for (int z = r.min.z; z <= r.max.z; ++z) _cells[Pack({x, y, z})].push_back(id);
}

// Must get the same range that Insert was given; with another one, the id would stay behind in
// cells that are not visited here.
void SpatialGrid::Remove(uint32_t id, const CellRange& r) {
  if (r.oversized) {
    EraseId(_oversized, id);
    return;
  }
  for (int x = r.min.x; x <= r.max.x; ++x)
    for (int y = r.min.y; y <= r.max.y; ++y)
      for (int z = r.min.z; z <= r.max.z; ++z) {
        auto it = _cells.find(Pack({x, y, z}));
        if (it == _cells.end()) continue;
        EraseId(it->second, id);
        // Dropping empty cells keeps the map's size equal to the populated cells, which Query
        // compares with its own range to choose the cheaper walk.
        if (it->second.empty()) _cells.erase(it);
      }
}

// An id counts once for each cell it occupies.
size_t SpatialGrid::EntryCount() const {
  size_t n = _oversized.size();
  for (const auto& [key, ids] : _cells) n += ids.size();
  return n;
}

size_t SpatialGrid::MemoryBytes() const {
  // Per cell: a hash node (key, vector, next pointer) plus its bucket slot and the id storage.
  size_t bytes = _cells.bucket_count() * sizeof(void*);
  for (const auto& [key, ids] : _cells)
    bytes += sizeof(void*) + sizeof(uint64_t) + sizeof(std::vector<uint32_t>) + ids.capacity() * sizeof(uint32_t);
  return bytes + _oversized.capacity() * sizeof(uint32_t);
}

}  // namespace engine
