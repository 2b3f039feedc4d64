// IntervalTimer: a repeating game-time stream; see IntervalTimer.h.
#include "game/framework/IntervalTimer.h"

#include "engine/rx/Timers.h"

namespace Vesk::Time {

// Keeps one repeating subscription at a time: Start drops the previous one, and Stop clears the
// handle that IsPlaying reads.
void IntervalTimer::Start(float sec, std::function<void()> onInterval, std::function<void()> onComplete) {
  Stop();
  _disp = engine::Observables::Interval(sec).Subscribe(
      [onInterval = std::move(onInterval)](const long&) {
        if (onInterval) onInterval();
      },
      [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

void IntervalTimer::Stop() {
  if (!_disp) return;
  // Disposal uses a copy because the member is cleared first, leaving a nested Stop nothing to do.
  const engine::Disposable disp = *_disp;
  _disp.reset();
  disp.Dispose();
}

}  // namespace Vesk::Time
