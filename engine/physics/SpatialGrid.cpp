// Uniform spatial hash (see SpatialGrid.h).
#include "engine/physics/SpatialGrid.h"

#include <algorithm>

namespace engine {

void SpatialGrid::CellEntries::Grow() {
  const uint32_t capacity = _capacity * 2;
  Entry* grown = new Entry[capacity];
  std::copy(begin(), end(), grown);
  const uint32_t size = _size;
  Free();
  _heap = grown;
  _size = size;
  _capacity = capacity;
}

void SpatialGrid::CellEntries::TakeFrom(CellEntries& other) {
  _size = other._size;
  _capacity = other._capacity;
  if (_capacity > kInline) {
    _heap = other._heap;
  } else {
    std::copy(other._inline, other._inline + _size, _inline);
  }
  other._size = 0;
  other._capacity = kInline;
}

SpatialGrid::SpatialGrid(float cellSize)
    : _cellSize(cellSize > 0 ? cellSize : kDefaultCellSize), _inverseCellSize(1.0f / _cellSize), _cells(1) {
  _table.resize(16);
  _shift = 64 - 4;
}

void SpatialGrid::Insert(uint32_t id, const CellRange& r) {
  if (id >= _firstLink.size()) _firstLink.resize(static_cast<size_t>(id) + 1, kNone);
  Remove(id);
  uint32_t& first = _firstLink[id];
  if (r.oversized) {
    AddEntry(id, kOversizedCell, first);
    return;
  }
  for (int x = r.min.x; x <= r.max.x; ++x)
    for (int y = r.min.y; y <= r.max.y; ++y)
      for (int z = r.min.z; z <= r.max.z; ++z) AddEntry(id, FindOrAddCell(Pack({x, y, z})), first);
}

void SpatialGrid::AddEntry(uint32_t id, uint32_t cell, uint32_t& firstLink) {
  uint32_t link;
  if (_freeLink != kNone) {
    link = _freeLink;
    _freeLink = _links[link].next;
  } else {
    link = static_cast<uint32_t>(_links.size());
    _links.emplace_back();
  }
  CellEntries& entries = _cells[cell].entries;
  ++_entryVersion;
  _links[link] = {cell, static_cast<uint32_t>(entries.size()), firstLink};
  entries.push_back({id, link});
  firstLink = link;
}

void SpatialGrid::TakeEntry(uint32_t l) {
  const Link link = _links[l];
  CellEntries& entries = _cells[link.cell].entries;
  ++_entryVersion;
  // Swap-remove: the last entry takes the freed place and its link learns where it went.
  entries[link.pos] = entries.back();
  _links[entries[link.pos].link].pos = link.pos;
  entries.pop_back();
  _links[l].next = _freeLink;
  _freeLink = l;
}

void SpatialGrid::Remove(uint32_t id) {
  if (!Contains(id)) return;
  uint32_t l = _firstLink[id];
  _firstLink[id] = kNone;
  while (l != kNone) {
    const Link link = _links[l];
    TakeEntry(l);
    if (_cells[link.cell].entries.empty() && link.cell != kOversizedCell) DropCell(link.cell);
    l = link.next;
  }
}

void SpatialGrid::Move(uint32_t id, const CellRange& from, const CellRange& to) {
  constexpr int64_t kKnown = 32;
  if (!Contains(id) || from.oversized || to.oversized || CellsIn(from) > kKnown) return Insert(id, to);
  auto inside = [](const glm::ivec3& c, const CellRange& r) {
    return c.x >= r.min.x && c.x <= r.max.x && c.y >= r.min.y && c.y <= r.max.y && c.z >= r.min.z && c.z <= r.max.z;
  };
  const glm::ivec3 span = from.max - from.min + 1;
  auto slotIn = [&](const glm::ivec3& c) {
    const glm::ivec3 o = c - from.min;
    return (o.x * span.y + o.y) * span.z + o.z;
  };
  // The cells of `from` by their place in it, read off the id's own entries; taking the entries
  // out exactly as Remove does keeps every other entry where Remove would put it. A cell that
  // empties but lies in `to` stays in the table for the entry about to come back.
  uint32_t known[kKnown];
  std::fill_n(known, CellsIn(from), kNone);
  uint32_t l = _firstLink[id];
  _firstLink[id] = kNone;
  while (l != kNone) {
    const Link link = _links[l];
    const glm::ivec3 c = Unpack(_cells[link.cell].key);
    if (inside(c, from)) known[slotIn(c)] = link.cell;
    TakeEntry(l);
    if (_cells[link.cell].entries.empty() && !inside(c, to)) DropCell(link.cell);
    l = link.next;
  }
  uint32_t& first = _firstLink[id];
  for (int x = to.min.x; x <= to.max.x; ++x)
    for (int y = to.min.y; y <= to.max.y; ++y)
      for (int z = to.min.z; z <= to.max.z; ++z) {
        const glm::ivec3 c(x, y, z);
        const uint32_t cell = inside(c, from) ? known[slotIn(c)] : kNone;
        AddEntry(id, cell != kNone ? cell : FindOrAddCell(Pack(c)), first);
      }
}

uint32_t SpatialGrid::FindOrAddCell(uint64_t key) {
  const size_t mask = _table.size() - 1;
  size_t i = HomeOf(key);
  for (;; i = (i + 1) & mask) {
    const Slot& s = _table[i];
    if (s.cell == kNone) break;
    if (s.key == key) return s.cell;
  }
  if (2 * (_populated + 1) > _table.size()) {
    GrowTable();
    return FindOrAddCell(key);
  }
  uint32_t cell;
  if (!_freeCells.empty()) {
    cell = _freeCells.back();
    _freeCells.pop_back();
  } else {
    cell = static_cast<uint32_t>(_cells.size());
    // Its entries' inline room takes a few movers passing through, so a collider entering a
    // cell that a static one fills (as it first meets it) does not allocate.
    _cells.emplace_back();
  }
  _cells[cell].key = key;
  _table[i] = {key, cell};
  ++_populated;
  ++_version;
  return cell;
}

void SpatialGrid::DropCell(uint32_t cell) {
  const uint64_t key = _cells[cell].key;
  const size_t mask = _table.size() - 1;
  size_t i = HomeOf(key);
  while (_table[i].cell != cell) i = (i + 1) & mask;
  // Backward-shift deletion: pull later slots of the same probe run into the hole, so lookups
  // never need tombstones.
  for (size_t j = (i + 1) & mask; _table[j].cell != kNone; j = (j + 1) & mask) {
    const size_t home = HomeOf(_table[j].key);
    const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (stays) continue;
    _table[i] = _table[j];
    i = j;
  }
  _table[i] = Slot{};
  --_populated;
  ++_version;
  _freeCells.push_back(cell);
}

void SpatialGrid::GrowTable() {
  std::vector<Slot> old(_table.size() * 2);
  old.swap(_table);
  --_shift;
  const size_t mask = _table.size() - 1;
  for (const Slot& s : old) {
    if (s.cell == kNone) continue;
    size_t i = HomeOf(s.key);
    while (_table[i].cell != kNone) i = (i + 1) & mask;
    _table[i] = s;
  }
}

size_t SpatialGrid::EntryCount() const {
  size_t n = 0;
  for (const Cell& c : _cells) n += c.entries.size();
  return n;
}

size_t SpatialGrid::MemoryBytes() const {
  size_t bytes = _cells.capacity() * sizeof(Cell) + _table.capacity() * sizeof(Slot) +
                 _links.capacity() * sizeof(Link) + _firstLink.capacity() * sizeof(uint32_t) +
                 _freeCells.capacity() * sizeof(uint32_t);
  for (const Cell& c : _cells) bytes += c.entries.HeapBytes();
  return bytes;
}

}  // namespace engine
