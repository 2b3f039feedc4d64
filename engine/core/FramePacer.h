// FramePacer: holds the front ends to the target frame rate (Time::TargetFrameRate) without
// drifting. Frames are due on a fixed cadence of 1/fps seconds; a frame that comes late moves the
// cadence only when it is more than one interval behind, so a display that refreshes faster than
// the target (120 or 144 Hz) runs an average of exactly the target rate. A target of 0 or below
// means no cap. Times are seconds on any steady clock.
//   desktop: sleep SecondsUntilDue(now), then run the frame and call Ran(now).
//   browser: on every display refresh, run a frame only when IsDue(now, slack), then Ran(now).
// FrameTime gives the real time since the previous frame, handed to Engine::Tick unchanged so
// that the engine's own catch-up rule applies.
#pragma once

namespace engine {

class FramePacer {
 public:
  void SetTargetFrameRate(int fps) { _interval = fps > 0 ? 1.0 / fps : 0.0; }
  double Interval() const { return _interval; }

  // True when a frame may start at `now`; `slack` lets a refresh that comes a little early count
  // (a browser's refreshes jitter by a millisecond or so).
  bool IsDue(double now, double slack = 0.0) const { return _interval <= 0 || now >= _next - slack; }
  double SecondsUntilDue(double now) const { return _interval <= 0 || now >= _next ? 0.0 : _next - now; }

  // Records a frame that ran at `now` and returns its frame time (since the previous frame; the
  // first frame counts one target interval, or 1/60 s without a cap).
  double Ran(double now);

 private:
  double _interval = 0.0;
  double _next = 0.0;
  double _last = -1.0;
};

}  // namespace engine
