/*
 * Keeps timers in a slot pool and, after each callback, scans it again for the earliest due one,
 * so what a callback schedules or cancels counts at once.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::Scheduler(Engine&) {}

Scheduler& Scheduler::Of(Engine& engine) { return engine.Of<Scheduler>(); }

TimerHandle Scheduler::After(double seconds, std::function<void()> callback) {
  return _entries.Create(Entry{_now + (seconds > 0 ? seconds : 0), _order++, std::move(callback)});
}

void Scheduler::Cancel(TimerHandle h) { _entries.Destroy(h); }

bool Scheduler::IsPending(TimerHandle h) const { return _entries.IsValid(h); }

void Scheduler::Advance(double seconds) {
  const double end = _now + (seconds > 0 ? seconds : 0);
  // Fire due entries in time order; a callback may schedule more (which fire too if due).
  for (;;) {
    uint32_t best = 0;
    const Entry* bestEntry = nullptr;
    for (uint32_t i = _entries.Begin(); i < _entries.End(); ++i) {
      const Entry* e = _entries.At(i);
      // The slack absorbs rounding: ten steps of 0.1 sum to just under 1.0, yet fire a timer due
      // at 1.0.
      if (!e || e->due > end + 1e-9) continue;
      if (!bestEntry || e->due < bestEntry->due || (e->due == bestEntry->due && e->order < bestEntry->order)) {
        best = i;
        bestEntry = e;
      }
    }
    if (!bestEntry) break;
    // The clock halts at the due time: in a step from 0 to 5, After(1) called at 2 is due at 3.
    if (bestEntry->due > _now) _now = bestEntry->due;
    std::optional<Entry> fired = _entries.Take(_entries.HandleAt(best));  // freed before it runs
    if (fired && fired->callback) fired->callback();
  }
  _now = end;
}

}  // namespace engine
