// Delay: `co_await engine::Delay(seconds)` inside a Task resumes it after that much game time, in
// the frame phase of the running engine (so it stands still at time scale 0). A delay of 0 waits
// for the next advance of the game clock. Without a running engine it does not wait.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/task/Coroutine.h"

namespace engine {

class Delay {
 public:
  explicit Delay(double seconds) : _seconds(seconds) {}

  bool await_ready() const noexcept { return Engine::CurrentOrNull() == nullptr; }
  void await_suspend(coro::coroutine_handle<> h) const {
    Scheduler::Of(Engine::Current()).After(_seconds, [h]() mutable { h.resume(); });
  }
  void await_resume() const noexcept {}

 private:
  double _seconds;
};

}  // namespace engine
