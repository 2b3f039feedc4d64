// CountDownTimer: counts a duration down in fixed steps of game time and reports the remaining
// time. Tick n (the first at once, then one every `interval` seconds) reports sec - interval x n;
// the first value not above 0 ends the count and calls the completion instead. The remaining time
// comes from the tick count alone, never from measured time. The subscription handle is the only
// state: IsPlaying stays true after a normal completion, until Stop or the next Start.
#pragma once

#include <functional>
#include <optional>

#include "engine/rx/Disposable.h"

namespace Vesk::Time {

class CountDownTimer {
 public:
  CountDownTimer() = default;
  CountDownTimer(const CountDownTimer&) = delete;
  CountDownTimer& operator=(const CountDownTimer&) = delete;
  // The count ends with its timer object: no callback outlives it.
  ~CountDownTimer() { Stop(); }

  // (Re)starts the count; either callback may be empty.
  void Start(float sec, std::function<void(float)> onProgress, std::function<void()> onComplete, float interval);
  void Stop();
  bool IsPlaying() const { return _disp.has_value(); }

  // The remaining time reported at tick `n`, in single precision.
  static float RemainingAt(float sec, float interval, long n) { return sec - interval * static_cast<float>(n); }

 private:
  std::optional<engine::Disposable> _disp;
  unsigned long _runs = 0;  // bumped by Start and Stop: a tick-0 callback that restarts is noticed
};

}  // namespace Vesk::Time
