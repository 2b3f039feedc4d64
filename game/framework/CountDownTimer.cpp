// CountDownTimer: tick 0 at once inside Start, then a periodic game-time stream for ticks 1, 2, ...
// mapped to remaining time; see CountDownTimer.h.
#include "game/framework/CountDownTimer.h"

#include <memory>

#include "engine/rx/Timers.h"

namespace Vesk::Time {

void CountDownTimer::Start(float sec, std::function<void(float)> onProgress, std::function<void()> onComplete,
                           float interval) {
  Stop();
  const unsigned long run = ++_runs;
  // Tick 0: the first value (or the end) comes inside Start, not with the next frame.
  const float first = RemainingAt(sec, interval, 0);
  if (!(first > 0.0f)) {
    _disp = engine::Disposable();  // a completed count still holds its (empty) handle
    if (onComplete) onComplete();
    return;
  }
  if (onProgress) onProgress(first);
  if (run != _runs) return;  // the callback stopped or restarted this timer
  _disp = engine::Observables::Timer(interval, interval)
              .Select([sec, interval](const long& n) { return RemainingAt(sec, interval, n + 1); })
              .TakeWhile([](const float& remaining) { return remaining > 0.0f; })
              .Subscribe(
                  [onProgress = std::move(onProgress)](const float& remaining) {
                    if (onProgress) onProgress(remaining);
                  },
                  [onComplete = std::move(onComplete)] {
                    if (onComplete) onComplete();
                  });
}

void CountDownTimer::Stop() {
  ++_runs;
  if (!_disp) return;
  const engine::Disposable disp = *_disp;
  _disp.reset();
  disp.Dispose();
}

}  // namespace Vesk::Time
