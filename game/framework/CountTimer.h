// CountTimer: calls back once after a delay of game time, then is idle again. A restart from
// inside the callback keeps the new run (the finished run only clears itself).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/rx/Disposable.h"

namespace Vesk::Time {

class CountTimer {
 public:
  CountTimer() = default;
  CountTimer(const CountTimer&) = delete;
  CountTimer& operator=(const CountTimer&) = delete;
  ~CountTimer() { Stop(); }

  // (Re)starts the timer; `callback` may be empty.
  void Start(float sec, std::function<void()> callback);
  void Stop();
  bool IsPlaying() const { return _disp.has_value(); }

 private:
  std::optional<engine::Disposable> _disp;
  uint64_t _run = 0;  // which Start the running subscription belongs to
};

}  // namespace Vesk::Time
