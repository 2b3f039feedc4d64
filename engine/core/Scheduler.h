// Game-time callbacks: "call this after N game seconds". Driven by the frame loop (frame phase),
// so it stops while the time scale is 0. Handles are generation-checked: cancelling a handle that
// already fired or was cancelled does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/SlotPool.h"

namespace engine {

class Engine;

struct TimerHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const TimerHandle&) const = default;
};

class Scheduler : public Service {
 public:
  explicit Scheduler(Engine& engine);
  explicit Scheduler();  // stand-alone, advanced by hand (tests)

  // Calls `callback` once `seconds` of game time have passed (0: on the next advance).
  TimerHandle After(double seconds, std::function<void()> callback);
  void Cancel(TimerHandle handle);
  bool IsPending(TimerHandle handle) const;

  // Moves the clock on; every callback whose time falls inside the step runs, in time order.
  void Advance(double seconds);
  double Now() const { return _now; }
  size_t PendingCount() const { return _entries.Count(); }

  // The engine's scheduler (game time); always there.
  static Scheduler& Of(Engine& engine);

 private:
  struct Entry {
    double due = 0;
    uint64_t order = 0;
    std::function<void()> callback;
  };
  SlotPool<Entry, TimerHandle> _entries;
  double _now = 0;
  uint64_t _order = 0;
};

}  // namespace engine
