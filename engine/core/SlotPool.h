// SlotPool<T>: the one free list of the engine. Values live in numbered slots and are reached by a
// handle that packs the slot's index (from 1; 0 is the null handle) and its generation. Freeing a
// slot moves its generation on, so every handle to the freed value stays invalid for good, even
// after the slot is reused. A slot whose generation reaches the limit is retired (never reused), so
// an old handle can never come back to life by wrapping around.
//
//   SlotPool<Voice> voices;
//   SlotId id = voices.Create(Voice{...});
//   if (Voice* v = voices.Find(id)) ...     // nullptr once destroyed
//   voices.Destroy(id);                     // false for a stale or null handle
//
// Free slots are reused last-freed first. Iteration (ForEach, or Begin/End with At) goes by
// ascending slot index, which is creation order until slots get reused. Values sit in one vector:
// growing the pool moves them, so hold handles (or store a pointer type as T) across anything that
// may create. Not thread-safe; the engine runs on one thread.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

struct SlotId {
  uint32_t index = 0;  // 0: no slot
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  bool operator==(const SlotId&) const = default;
};

// Handle is any aggregate with uint32_t `index` and `generation` members (SlotId by default), so
// each user keeps its own handle type and handles of different pools cannot be mixed up.
template <class T, class Handle = SlotId>
class SlotPool {
 public:
  static constexpr uint32_t kFirstGeneration = 1;

  SlotPool() = default;
  // `maxGeneration`: the generation at which a slot is retired instead of reused (tests lower it).
  explicit SlotPool(uint32_t maxGeneration) : _maxGeneration(maxGeneration) {}

  // Puts `value` into a free slot (the last freed one) or a new one.
  Handle Create(T value = T{}) {
    uint32_t index;
    if (!_free.empty()) {
      index = _free.back();
      _free.pop_back();
    } else {
      _slots.push_back(Slot{});
      _stamps.push_back(0);
      index = static_cast<uint32_t>(_slots.size());
    }
    Slot& s = _slots[index - 1];
    s.value = std::move(value);
    s.live = true;
    _stamps[index - 1] = ++_stamp;
    ++_count;
    return Handle{index, s.generation};
  }

  // Frees the slot of `handle` (its value is reset to T{}). False when the handle is null or stale.
  bool Destroy(Handle handle) {
    if (!IsValid(handle)) return false;
    Release(handle.index);
    return true;
  }
  // Frees the slot of `handle` and returns its value (nullopt when the handle is null or stale).
  std::optional<T> Take(Handle handle) {
    if (!IsValid(handle)) return std::nullopt;
    return Release(handle.index);
  }
  // Frees slot `index` if it is live, whatever generation it has (for owners walking by index).
  void DestroyAt(uint32_t index) {
    if (index != 0 && index <= _slots.size() && _slots[index - 1].live) Release(index);
  }

  bool IsValid(Handle handle) const {
    if (handle.index == 0 || handle.index > _slots.size()) return false;
    const Slot& s = _slots[handle.index - 1];
    return s.live && s.generation == handle.generation;
  }
  T* Find(Handle handle) { return IsValid(handle) ? &_slots[handle.index - 1].value : nullptr; }
  const T* Find(Handle handle) const { return IsValid(handle) ? &_slots[handle.index - 1].value : nullptr; }

  // Index access: slots 1 .. End()-1. At(i) is the live value of slot i, or nullptr.
  uint32_t Begin() const { return 1; }
  uint32_t End() const { return static_cast<uint32_t>(_slots.size()) + 1; }
  T* At(uint32_t index) {
    return index != 0 && index <= _slots.size() && _slots[index - 1].live ? &_slots[index - 1].value : nullptr;
  }
  const T* At(uint32_t index) const { return const_cast<SlotPool*>(this)->At(index); }
  // The handle of the live value in slot `index` (null when the slot is free).
  Handle HandleAt(uint32_t index) const {
    return At(index) ? Handle{index, _slots[index - 1].generation} : Handle{};
  }

  // Calls visit(handle, value) for every live value, by ascending slot index. Values created
  // during the walk are not visited; values destroyed during it are skipped once destroyed.
  template <class F>
  void ForEach(F&& visit) {
    const size_t end = _slots.size();
    const uint64_t before = _stamp;
    for (size_t i = 0; i < end; ++i) {
      Slot& s = _slots[i];  // looked up again each time: a visit may grow the pool
      if (s.live && _stamps[i] <= before) visit(Handle{static_cast<uint32_t>(i + 1), s.generation}, s.value);
    }
  }
  template <class F>
  void ForEach(F&& visit) const {
    for (uint32_t i = 1; i < End(); ++i)
      if (const T* v = At(i)) visit(Handle{i, _slots[i - 1].generation}, *v);
  }
  // True when slot `index` was filled after `Stamp()` returned `stamp` (walks by index use this to
  // leave out what they created themselves).
  bool CreatedAfter(uint32_t index, uint64_t stamp) const {
    return index != 0 && index <= _slots.size() && _stamps[index - 1] > stamp;
  }
  uint64_t Stamp() const { return _stamp; }

  size_t Count() const { return _count; }  // live values
  bool Empty() const { return _count == 0; }
  size_t SlotCount() const { return _slots.size(); }

  // Frees every live slot (handles to them go stale, as with Destroy).
  void Clear() {
    for (uint32_t i = 1; i < End(); ++i)
      if (_slots[i - 1].live) Release(i);
  }
  void Reserve(size_t slots) {
    _slots.reserve(slots);
    _stamps.reserve(slots);
  }

 private:
  struct Slot {
    T value{};
    uint32_t generation = kFirstGeneration;
    bool live = false;
  };

  // Frees the slot and hands its value back, so that whatever the value's destructor does (it may
  // create or destroy in this pool) runs after the bookkeeping, outside of the slot.
  T Release(uint32_t index) {
    Slot& s = _slots[index - 1];
    T value = std::move(s.value);
    s.value = T{};
    s.live = false;
    --_count;
    if (s.generation < _maxGeneration) {
      ++s.generation;
      _free.push_back(index);
    }  // else retired: this slot is never handed out again
    return value;
  }

  std::vector<Slot> _slots;
  // When each slot was last filled (counts creates); apart from the slots so that a lookup by
  // handle touches only value, generation and liveness.
  std::vector<uint64_t> _stamps;
  std::vector<uint32_t> _free;
  size_t _count = 0;
  uint64_t _stamp = 0;
  uint32_t _maxGeneration = std::numeric_limits<uint32_t>::max();
};

}  // namespace engine
