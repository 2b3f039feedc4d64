// Routines: per-frame coroutines owned by a component. StartRoutine runs the routine's first step
// at once; `co_await NextFrame{}` continues it in the next frame's frame phase (after the
// components' updates), `co_await WaitSeconds{s}` once s seconds of game time have passed. A routine
// stops for good when its owner is destroyed, disabled or its object deactivated; its frame is
// then released without running further steps.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SlotPool.h"
#include "engine/task/Coroutine.h"

namespace engine {

class Component;

struct NextFrame {};
struct WaitSeconds {
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  enum class Wait { None, Frame, Seconds };
  struct promise_type {
    Wait wait = Wait::None;
    double seconds = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { std::abort(); }
    coro::suspend_always await_transform(NextFrame) {
      wait = Wait::Frame;
      return {};
    }
    coro::suspend_always await_transform(WaitSeconds w) {
      wait = Wait::Seconds;
      seconds = w.seconds;
      return {};
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const RoutineHandle&) const = default;
};

class RoutineService : public Service {
 public:
  explicit RoutineService(Engine& engine);
  ~RoutineService() override;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t RunningCount() const { return _running; }

 private:
  struct Entry {
    Routine::Handle frame;
    Ref<Component> owner;
    long dueFrame = 0;
    double dueTime = 0;
    bool running = false;   // false once stopped or done (its slot may still be held, see Resume)
    bool resuming = false;  // its step is running right now
  };
  void Resume(RoutineHandle handle);
  void Step();
  void Schedule(Entry& e);
  void End(RoutineHandle handle);
  bool OwnerCanRun(const Entry& e) const;

  Engine& _engine;
  // A routine stopped inside its own step keeps its slot until the step returns (its frame cannot
  // be destroyed while it runs), so nothing started meanwhile takes the slot under it.
  SlotPool<Entry, RoutineHandle> _entries;
  size_t _running = 0;
  int _phaseId = 0;
};

// Shorthands on the running engine.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(Component& owner);

}  // namespace engine
