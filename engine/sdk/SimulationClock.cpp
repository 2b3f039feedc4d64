// Game time for the SDK simulators.
#include "engine/sdk/SimulationClock.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

// After and Now look up the scheduler on each call, so a clock built before the engine starts
// using it once it runs.
SimulationClock::SimulationClock(Scheduler* scheduler) : _scheduler(scheduler) {}

Scheduler* SimulationClock::Resolve() const {
  if (_scheduler) return _scheduler;
  if (Engine* engine = Engine::CurrentOrNull()) return &Scheduler::Of(*engine);
  return nullptr;
}

void SimulationClock::After(double seconds, std::function<void()> callback) {
  Scheduler* scheduler = Resolve();
  if (!scheduler) {
    Log::Warning("SDK: simulator has no game clock (no running engine); a notification was dropped");
    return;
  }
  // Held weakly: a shared pointer in the pending callback would keep _alive going and the check
  // would pass after the clock's destruction.
  std::weak_ptr<int> alive = _alive;
  scheduler->After(seconds, [alive, callback = std::move(callback)] {
    if (alive.lock()) callback();
  });
}

double SimulationClock::Now() const {
  Scheduler* scheduler = Resolve();
  return scheduler ? scheduler->Now() : 0.0;
}

}  // namespace engine
