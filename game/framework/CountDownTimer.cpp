// CountDownTimer: a periodic game-time stream mapped to remaining time; see CountDownTimer.h.
#include "game/framework/CountDownTimer.h"

#include "engine/rx/Timers.h"

namespace Vesk::Time {

// Turns tick numbers into remaining times and lets TakeWhile end the stream, which triggers
// onComplete. Start drops any earlier count first, so one subscription exists at a time.
void CountDownTimer::Start(float sec, std::function<void(float)> onProgress, std::function<void()> onComplete,
                           float interval) {
  Stop();
  // With sec 3 and interval 1 the ticks report 3, 2 and 1; the fourth gives 0 and completes.
  _disp = engine::Observables::Timer(0.0, interval)
              .Select([sec, interval](const long& n) { return RemainingAt(sec, interval, n); })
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
  if (!_disp) return;
  // The member is emptied before Dispose, so a nested Stop returns early.
  const engine::Disposable disp = *_disp;
  _disp.reset();
  disp.Dispose();
}

}  // namespace Vesk::Time
