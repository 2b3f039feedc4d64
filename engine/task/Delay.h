// Delay: `co_await engine::Delay(seconds)` inside a Task resumes it after that much game time, in
// the frame phase of the running engine (so it stands still at time scale 0). A delay of 0 waits
// for the next advance of the game clock. Without a running engine it does not wait. A task still
// waiting when its engine goes away is released with it.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"

namespace engine {

class Delay {
 public:
  explicit Delay(double seconds) : _seconds(seconds) {}

  bool await_ready() const noexcept { return Engine::CurrentOrNull() == nullptr; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) const {
    detail::TaskPromiseBase* task = nullptr;
    if constexpr (std::is_base_of_v<detail::TaskPromiseBase, P>) task = &h.promise();
    auto wake = std::make_shared<Wake>(h, task);
    Scheduler::Of(Engine::Current()).After(_seconds, [wake] { wake->Resume(); });
  }
  void await_resume() const noexcept {}

 private:
  // The scheduled wake-up. Dropped without having run (the scheduler went away with its engine
  // first), it releases the waiting task instead of leaving its frames behind.
  class Wake {
   public:
    Wake(coro::coroutine_handle<> handle, detail::TaskPromiseBase* task) : _handle(handle), _task(task) {}
    Wake(const Wake&) = delete;
    Wake& operator=(const Wake&) = delete;
    ~Wake() {
      if (!_resumed && _task) detail::ReleaseAbandonedTask(*_task);
    }
    void Resume() {
      _resumed = true;
      _handle.resume();
    }

   private:
    coro::coroutine_handle<> _handle;
    detail::TaskPromiseBase* _task;
    bool _resumed = false;
  };

  double _seconds;
};

}  // namespace engine
