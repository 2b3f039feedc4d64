// CountTimer: a one-shot game-time stream; see CountTimer.h.
#include "game/framework/CountTimer.h"

#include "engine/rx/Timers.h"

namespace Vesk::Time {

// Runs one delayed callback at a time, with the subscription handle doubling as the playing flag.
void CountTimer::Start(float sec, std::function<void()> callback) {
  Stop();
  const uint64_t run = ++_run;
  _disp = engine::Observables::Timer(sec).Subscribe([this, run, callback = std::move(callback)](const long&) {
    if (callback) callback();
    // If the callback called Start, _run has moved from 1 to 2, and stopping here would cancel the
    // new run.
    if (_run == run) Stop();
  });
}

void CountTimer::Stop() {
  if (!_disp) return;
  const engine::Disposable disp = *_disp;
  _disp.reset();
  disp.Dispose();
}

}  // namespace Vesk::Time
