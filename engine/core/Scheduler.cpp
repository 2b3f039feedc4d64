#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::Scheduler(Engine&) {}

Scheduler& Scheduler::Of(Engine& engine) { return engine.Of<Scheduler>(); }

TimerHandle Scheduler::After(double seconds, std::function<void()> callback) {
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<uint32_t>(_entries.size());
    _entries.push_back({});
  }
  Entry& e = _entries[index];
  e.due = _now + (seconds > 0 ? seconds : 0);
  e.order = _order++;
  e.pending = true;
  e.callback = std::move(callback);
  return {index + 1, e.generation};
}

void Scheduler::Cancel(TimerHandle h) {
  if (!IsPending(h)) return;
  Entry& e = _entries[h.index - 1];
  e.pending = false;
  e.callback = nullptr;
  ++e.generation;
  _free.push_back(h.index - 1);
}

bool Scheduler::IsPending(TimerHandle h) const {
  if (h.index == 0 || h.index > _entries.size()) return false;
  const Entry& e = _entries[h.index - 1];
  return e.pending && e.generation == h.generation;
}

size_t Scheduler::PendingCount() const {
  return std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.pending; });
}

void Scheduler::Advance(double seconds) {
  const double end = _now + (seconds > 0 ? seconds : 0);
  // Fire due entries in time order; a callback may schedule more (which fire too if due).
  for (;;) {
    int best = -1;
    for (size_t i = 0; i < _entries.size(); ++i) {
      const Entry& e = _entries[i];
      if (!e.pending || e.due > end + 1e-9) continue;
      if (best < 0 || e.due < _entries[best].due ||
          (e.due == _entries[best].due && e.order < _entries[best].order))
        best = static_cast<int>(i);
    }
    if (best < 0) break;
    Entry& e = _entries[best];
    if (e.due > _now) _now = e.due;
    auto callback = std::move(e.callback);
    e.callback = nullptr;
    e.pending = false;
    ++e.generation;
    _free.push_back(static_cast<uint32_t>(best));
    if (callback) callback();
  }
  _now = end;
}

}  // namespace engine
