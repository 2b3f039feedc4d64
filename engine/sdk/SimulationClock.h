// Game time for the SDK simulators: a scheduler given at construction (tests advance a stand-alone
// one by hand), or else the running engine's. Callbacks still pending when the clock is destroyed
// do nothing, so a simulator may be replaced while its notifications are in flight.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Scheduler.h"

namespace engine {

class SimulationClock {
 public:
  explicit SimulationClock(Scheduler* scheduler = nullptr);

  // Runs `callback` after `seconds` of game time. Without any scheduler (no running engine and none
  // given) the callback is dropped with a warning: a simulator cannot deliver without game time.
  void After(double seconds, std::function<void()> callback);
  // Game time now on the clock's scheduler (0 without one).
  double Now() const;

 private:
  Scheduler* Resolve() const;
  Scheduler* _scheduler;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace engine
