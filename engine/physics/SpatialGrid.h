// Uniform spatial hash of the physics world: each collider's bounds are entered into the cubic
// cells they cover, so a query touches only the colliders near it and the cost of a step does not
// grow with the number of far-away static colliders. Colliders too big for the grid (more than
// kMaxCellsPerEntry cells) sit on one list that every query visits. Ids are the caller's (small,
// dense numbers: the grid keeps a record per id).
//
// Every entry remembers where it sits in its cell's list, so taking an id out costs a constant per
// cell it covers, however full the cell is. A cell that empties leaves the lookup table, and its
// storage is kept for the next cell that fills, so moving colliders around does not allocate once
// the grid has seen as many cells and entries as it holds at its fullest.
#pragma once

#include <algorithm>
#include <cstdint>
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
  // Inline (as CellsIn): a moved collider and every probe of the mover ask for it.
  CellRange RangeOf(const Aabb& bounds) const {
    CellRange r;
    for (int i = 0; i < 3; ++i) {
      r.min[i] = CellCoord(bounds.min[i]);
      r.max[i] = CellCoord(bounds.max[i]);
    }
    r.oversized = CellsIn(r) > kMaxCellsPerEntry;
    return r;
  }

  // Enters `id` into the cells of `range` (an id already in the grid is taken out first).
  void Insert(uint32_t id, const CellRange& range);
  // The same as Insert(id, to) for an id entered with range `from`: every cell lists the same
  // entries in the same order, and the cells both ranges cover are not looked up again, which is
  // most of them for a collider that moves a little. (A cell that both cover keeps its number,
  // where Insert may give it another, so a query wider than the populated grid, which walks the
  // cells by number, may meet the cells in another order.)
  void Move(uint32_t id, const CellRange& from, const CellRange& to);
  // Takes `id` out of every cell it was entered into; an id not in the grid is left alone.
  void Remove(uint32_t id);
  bool Contains(uint32_t id) const { return id < _firstLink.size() && _firstLink[id] != kNone; }

  // Calls visit(id) for every entry in the cells `bounds` covers, and for every oversized entry.
  // An id that spans several of those cells is visited once per cell: callers de-duplicate.
  template <class F>
  void Query(const Aabb& bounds, F&& visit) const {
    VisitCell(kOversizedCell, visit);
    const CellRange r = RangeOf(bounds);
    const int64_t count = CellsIn(r);
    if (count > static_cast<int64_t>(_populated)) {
      // A query wider than the populated grid: walk the populated cells instead.
      for (uint32_t cell = kOversizedCell + 1; cell < _cells.size(); ++cell) {
        if (_cells[cell].entries.empty()) continue;
        const glm::ivec3 c = Unpack(_cells[cell].key);
        if (c.x < r.min.x || c.x > r.max.x || c.y < r.min.y || c.y > r.max.y || c.z < r.min.z || c.z > r.max.z)
          continue;
        VisitCell(cell, visit);
      }
      return;
    }
    ForEachCellIn(r, [&](uint32_t cell) { VisitCell(cell, visit); });
  }

  // What a search over a range kept, for searches that come back to the same range step after
  // step (a mover probing where it stands): the ids its filter passed, each once, in the order the
  // cells gave them, good while the range is the same and no entry of the grid comes or goes.
  struct IdCache {
    static constexpr int kMaxIds = 16;
    CellRange range;
    uint64_t entryVersion = 0;  // the grid's entry version when filled; 0: not filled
    int count = 0;
    uint32_t ids[kMaxIds];
  };

  // Calls visit(id) for every id of the cells `bounds` covers (and the oversized list) that
  // keep(id) passes, through `cache`: each id is offered to keep once per cell it sits in, so keep
  // de-duplicates. When the cache holds the ids of this range, the cells are not walked. Returns
  // false, having visited nothing, when more ids pass than a cache holds: then the caller searches
  // without it.
  template <class Keep, class F>
  bool Query(const Aabb& bounds, IdCache& cache, Keep&& keep, F&& visit) const {
    const CellRange r = RangeOf(bounds);
    if (cache.entryVersion != _entryVersion || !(cache.range == r)) {
      cache.entryVersion = 0;
      cache.count = 0;
      bool fits = true;
      Query(bounds, [&](uint32_t id) {
        if (!keep(id)) return;
        if (cache.count == IdCache::kMaxIds) {
          fits = false;
          return;
        }
        cache.ids[cache.count++] = id;
      });
      if (!fits) return false;
      cache.range = r;
      cache.entryVersion = _entryVersion;
    }
    for (int i = 0; i < cache.count; ++i) visit(cache.ids[i]);
    return true;
  }

  // The same as Query with the range `id` was entered with, but reached through the id's own
  // entries instead of looking its cells up (`id` itself is among the visited). Visits nothing and
  // returns false when `id` is not in the grid or is oversized: then the caller queries by bounds.
  template <class F>
  bool QueryAround(uint32_t id, F&& visit) const {
    if (!Contains(id)) return false;
    const uint32_t first = _firstLink[id];
    if (_links[first].cell == kOversizedCell) return false;
    VisitCell(kOversizedCell, visit);
    for (uint32_t l = first; l != kNone; l = _links[l].next) VisitCell(_links[l].cell, visit);
    return true;
  }

  // Moves on whenever an entry is added to or taken out of any cell (the oversized list included):
  // what a walk over some cells found still holds while it stays the same.
  uint64_t EntryVersion() const { return _entryVersion; }

  size_t CellCount() const { return _populated; }
  size_t OversizedCount() const { return _cells[kOversizedCell].entries.size(); }
  size_t EntryCount() const;
  // Rough heap use of the grid (cells, lookup table, entries, per-id records), for budgets and
  // benchmarks.
  size_t MemoryBytes() const;

  static int64_t CellsIn(const CellRange& r) {
    int64_t n = 1;
    for (int i = 0; i < 3; ++i) n *= std::max<int64_t>(0, int64_t(r.max[i]) - r.min[i] + 1);
    return n;
  }

  // Cell coordinates are kept within +-kOffset on every axis.
  static constexpr int kBits = 21;
  static constexpr int64_t kOffset = int64_t(1) << (kBits - 1);

 private:
  int CellCoord(float v) const {
    // Kept inside the packable range (a NaN goes to the low end), written as selects so that the
    // compiler can use min/max instead of branches.
    constexpr float kLow = -static_cast<float>(kOffset - 1), kHigh = static_cast<float>(kOffset - 1);
    float c = v * _inverseCellSize;
    c = c > kLow ? c : kLow;
    c = c < kHigh ? c : kHigh;
    // Floor without a library call: truncation, one down for negative non-integers.
    const int t = static_cast<int>(c);
    return t - (c < static_cast<float>(t) ? 1 : 0);
  }

  static constexpr uint64_t kMask = (uint64_t(1) << kBits) - 1;
  static constexpr uint32_t kNone = ~0u;
  static constexpr uint32_t kOversizedCell = 0;  // the list every query visits; never in the table

  struct Entry {
    uint32_t id;
    uint32_t link;  // the Link that points back here
  };
  // A cell's entries: the first kInline in the cell itself, so the many cells that hold a static
  // collider or two and room for a few movers passing through cost no allocation of their own;
  // past that on the heap, storage that is kept when the cell empties.
  class CellEntries {
   public:
    static constexpr uint32_t kInline = 4;
    CellEntries() {}
    CellEntries(CellEntries&& other) noexcept { TakeFrom(other); }
    CellEntries& operator=(CellEntries&& other) noexcept {
      if (this != &other) {
        Free();
        TakeFrom(other);
      }
      return *this;
    }
    ~CellEntries() { Free(); }

    uint32_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    uint32_t capacity() const { return _capacity; }
    Entry* begin() { return Data(); }
    Entry* end() { return Data() + _size; }
    const Entry* begin() const { return Data(); }
    const Entry* end() const { return Data() + _size; }
    Entry& operator[](uint32_t i) { return Data()[i]; }
    Entry& back() { return Data()[_size - 1]; }
    void push_back(const Entry& e) {
      if (_size == _capacity) Grow();
      Data()[_size++] = e;
    }
    void pop_back() { --_size; }
    // What the entries hold beyond the cell itself.
    size_t HeapBytes() const { return _capacity > kInline ? _capacity * sizeof(Entry) : 0; }

   private:
    Entry* Data() { return _capacity > kInline ? _heap : _inline; }
    const Entry* Data() const { return _capacity > kInline ? _heap : _inline; }
    void Grow();
    void Free() {
      if (_capacity > kInline) delete[] _heap;
      _size = 0;
      _capacity = kInline;
    }
    void TakeFrom(CellEntries& other);

    uint32_t _size = 0;
    uint32_t _capacity = kInline;
    union {
      Entry _inline[kInline];
      Entry* _heap;
    };
  };
  struct Cell {
    uint64_t key = 0;
    CellEntries entries;  // empty: the cell is free (its storage waits for reuse)
  };
  // One per (id, cell) pair: where the id's entry sits, and the id's next pair.
  struct Link {
    uint32_t cell;
    uint32_t pos;
    uint32_t next;
  };
  // The lookup table from packed cell coordinates to cells: open addressing, linear probing.
  struct Slot {
    uint64_t key = 0;
    uint32_t cell = kNone;  // kNone: an empty slot
  };

  // Calls take(cell) for every populated cell of range `r`, looking each one up.
  template <class F>
  void ForEachCellIn(const CellRange& r, F&& take) const {
    // Packing is linear in each coordinate (all offset to be non-negative), so neighbouring keys
    // differ by a constant.
    constexpr uint64_t kStepY = uint64_t(1) << kBits, kStepZ = uint64_t(1) << (2 * kBits);
    for (int x = r.min.x; x <= r.max.x; ++x) {
      uint64_t keyY = Pack({x, r.min.y, r.min.z});
      for (int y = r.min.y; y <= r.max.y; ++y, keyY += kStepY) {
        uint64_t key = keyY;
        for (int z = r.min.z; z <= r.max.z; ++z, key += kStepZ) {
          const uint32_t cell = FindCell(key);
          if (cell != kNone) take(cell);
        }
      }
    }
  }
  template <class F>
  void VisitCell(uint32_t cell, F& visit) const {
    for (const Entry& e : _cells[cell].entries) visit(e.id);
  }
  // Runs of kRun cells along Z hash to neighbouring slots (the run's hash plus the cell's place in
  // it), so a collider moving along Z finds its next cells on lines it has just read, and a stage
  // laid out along Z keeps neighbouring cells together in the table.
  static constexpr int kRunBits = 3;
  static constexpr uint64_t kRunMask = ((uint64_t(1) << kRunBits) - 1) << (2 * kBits);
  size_t HomeOf(uint64_t key) const {
    const size_t run = static_cast<size_t>(((key & ~kRunMask) * 0x9E3779B97F4A7C15ull) >> _shift);
    return (run + static_cast<size_t>((key & kRunMask) >> (2 * kBits))) & (_table.size() - 1);
  }
  uint32_t FindCell(uint64_t key) const {
    const size_t mask = _table.size() - 1;
    for (size_t i = HomeOf(key);; i = (i + 1) & mask) {
      const Slot& s = _table[i];
      if (s.cell == kNone) return kNone;
      if (s.key == key) return s.cell;
    }
  }
  uint32_t FindOrAddCell(uint64_t key);
  void DropCell(uint32_t cell);
  void GrowTable();
  void AddEntry(uint32_t id, uint32_t cell, uint32_t& firstLink);
  // Takes the entry of link `l` out of its cell (the cell stays, even when empty).
  void TakeEntry(uint32_t l);

  // Cell coordinates packed 21 bits per axis, offset to be non-negative.
  static uint64_t Pack(const glm::ivec3& c) {
    return (uint64_t(int64_t(c.x) + kOffset) & kMask) | ((uint64_t(int64_t(c.y) + kOffset) & kMask) << kBits) |
           ((uint64_t(int64_t(c.z) + kOffset) & kMask) << (2 * kBits));
  }
  static glm::ivec3 Unpack(uint64_t key) {
    return {static_cast<int>(int64_t(key & kMask) - kOffset),
            static_cast<int>(int64_t((key >> kBits) & kMask) - kOffset),
            static_cast<int>(int64_t((key >> (2 * kBits)) & kMask) - kOffset)};
  }

  float _cellSize;
  float _inverseCellSize;
  std::vector<Cell> _cells;          // by cell number; [kOversizedCell] is the oversized list
  std::vector<uint32_t> _freeCells;  // cells that emptied, kept with their storage
  std::vector<Slot> _table;          // size a power of two, at most half full
  int _shift = 0;                    // 64 - log2(table size)
  size_t _populated = 0;             // cells in the table (each with at least one entry)
  uint64_t _version = 1;             // moves on whenever a cell is created or emptied
  uint64_t _entryVersion = 1;        // moves on whenever an entry comes or goes
  std::vector<Link> _links;
  uint32_t _freeLink = kNone;        // free Links, chained through `next`
  std::vector<uint32_t> _firstLink;  // by id: its first Link, kNone when not in the grid
};

}  // namespace engine
