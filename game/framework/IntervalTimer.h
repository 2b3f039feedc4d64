// IntervalTimer: calls back every `sec` seconds of game time (the first after one period) until
// stopped. The stream has no end of its own, and Stop does not call the completion.
#pragma once

#include <functional>
#include <optional>

#include "engine/rx/Disposable.h"

namespace Vesk::Time {

class IntervalTimer {
 public:
  IntervalTimer() = default;
  IntervalTimer(const IntervalTimer&) = delete;
  IntervalTimer& operator=(const IntervalTimer&) = delete;
  ~IntervalTimer() { Stop(); }

  // (Re)starts the timer; either callback may be empty.
  void Start(float sec, std::function<void()> onInterval, std::function<void()> onComplete);
  void Stop();
  bool IsPlaying() const { return _disp.has_value(); }

 private:
  std::optional<engine::Disposable> _disp;
};

}  // namespace Vesk::Time
