// FramePacer: a fixed cadence of due times, reset only when a frame falls a whole interval behind.
#include "engine/core/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::Ran(double now) {
  const double frameTime = _last < 0.0 ? (_interval > 0 ? _interval : 1.0 / 60.0) : std::max(0.0, now - _last);
  _last = now;
  if (_interval > 0) {
    _next += _interval;
    if (_next < now - _interval || _next > now + 2 * _interval) _next = now + _interval;  // far behind, or a clock jump
  }
  return frameTime;
}

}  // namespace engine
