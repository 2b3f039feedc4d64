// Timer and interval streams counting game time on the running engine's scheduler: they advance
// with the frame's scaled time step and stand still while the time scale is 0. Ticks carry their
// number 0, 1, 2, ...; the time of tick n is fixed by the start and the period alone, so long
// frames deliver every tick that falls inside them, in order.
#pragma once

#include "engine/rx/Observable.h"

namespace engine {

class Observables {
 public:
  // Shortest period a repeating timer accepts; shorter ones are raised to it.
  static constexpr double kMinimumPeriod = 0.001;

  // One tick (0) after `dueSeconds`, then the end. A due time of 0 fires at the next advance of the
  // game clock (the running or next frame), never inside Subscribe.
  static Observable<long> Timer(double dueSeconds);
  // Tick 0 after `dueSeconds`, then one tick every `periodSeconds`; never ends.
  static Observable<long> Timer(double dueSeconds, double periodSeconds);
  // One tick every `periodSeconds`, the first after one period; never ends.
  static Observable<long> Interval(double periodSeconds);
};

}  // namespace engine
