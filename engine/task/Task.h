// Task / Task<T>: an awaitable coroutine that starts at once (its steps up to the first wait run
// inside the call that made it) and completes later with a value or with an error. There are no
// exceptions: a coroutine fails with `co_await engine::Fail(...)`; awaiting a failed task fails
// the awaiting one with the same error, unless it awaits through engine::Catch, which hands the
// error over as a value. A failure nobody looked at (a forgotten task, or a task dropped without
// reading its result) goes to the unobserved-failure handler, which by default writes an error line
// to the engine log. Dropping an unfinished task does not stop it: it runs on as if forgotten.
#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Result.h"
#include "engine/task/Coroutine.h"

namespace engine {

namespace detail {

struct TaskPromiseBase {
  coro::coroutine_handle<> self;
  TaskPromiseBase* continuation = nullptr;  // the task awaiting this one
  bool continuationCatches = false;         // the awaiting one takes the error as a value
  bool done = false;
  bool detached = false;
  bool observed = false;
  std::optional<Error> error;
};

// The task has completed (normally or with an error): hand over to whoever waits, or clean up.
void FinishTask(TaskPromiseBase& promise);
// The task waits for a wake-up that was dropped and will never come (the engine and its scheduler
// went away first). Releases the frames of its whole await chain, outermost first, when nobody
// holds the outermost task; a chain some Task object still refers to is left alone.
void ReleaseAbandonedTask(TaskPromiseBase& waiting);
void ReportUnobservedFailure(const Error& error);

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) const noexcept {
    FinishTask(h.promise());  // may destroy this frame: nothing may touch it afterwards
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskPromise;

}  // namespace detail

// Ends the running task with an error: `co_await engine::Fail("stage has no fields");`.
struct Fail {
  explicit Fail(std::string message) : error{std::move(message)} {}
  explicit Fail(Error e) : error(std::move(e)) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) noexcept {
    h.promise().error = std::move(error);
    detail::FinishTask(h.promise());
  }
  void await_resume() const noexcept {}
  Error error;
};

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(coro::coroutine_handle<promise_type> h) : _handle(h) {}
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(_handle); }
  bool IsDone() const { return _handle && _handle.promise().done; }
  bool Failed() const { return IsDone() && _handle.promise().error.has_value(); }
  // The error of a failed task; reading it counts as observing the failure.
  const Error* GetError() const {
    if (!Failed()) return nullptr;
    _handle.promise().observed = true;
    return &*_handle.promise().error;
  }
  // The value of a task that completed without error (Task<void>: nothing).
  template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
  const U* Value() const {
    if (!IsDone() || Failed()) return nullptr;
    return &*_handle.promise().value;
  }

  // Lets the task run on by itself; its frame goes away when it completes.
  void Detach() {
    if (!_handle) return;
    auto h = std::exchange(_handle, {});
    auto& p = h.promise();
    if (p.done) {
      if (p.error && !p.observed) detail::ReportUnobservedFailure(*p.error);
      h.destroy();
    } else {
      p.detached = true;
    }
  }

  // co_await task: the value; a failure fails the awaiting task too.
  auto operator co_await() && { return Awaiter{_handle, false}; }

  struct Awaiter {
    coro::coroutine_handle<promise_type> child;
    bool catches;
    bool await_ready() const noexcept { return !child || (child.promise().done && (!child.promise().error || catches)); }
    template <class P>
    void await_suspend(coro::coroutine_handle<P> parent) noexcept {
      auto& c = child.promise();
      if (c.done) {  // already failed: the awaiting task fails at once
        c.observed = true;
        parent.promise().error = *c.error;
        detail::FinishTask(parent.promise());
        return;
      }
      c.continuation = &parent.promise();
      c.continuationCatches = catches;
    }
    decltype(auto) await_resume() noexcept {
      if constexpr (std::is_void_v<T>) {
        if (child) child.promise().observed = true;
      } else {
        child.promise().observed = true;
        return std::move(*child.promise().value);
      }
    }
  };

  coro::coroutine_handle<promise_type> Handle() const { return _handle; }

 private:
  void Release() {
    if (_handle) Detach();
  }
  coro::coroutine_handle<promise_type> _handle;
};

namespace detail {

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() {
    auto h = coro::coroutine_handle<TaskPromise>::from_promise(*this);
    self = h;
    return Task<T>(h);
  }
  coro::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_value(T v) { value = std::move(v); }
  void unhandled_exception() noexcept { std::abort(); }  // library code never throws
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() {
    auto h = coro::coroutine_handle<TaskPromise>::from_promise(*this);
    self = h;
    return Task<void>(h);
  }
  coro::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() noexcept { std::abort(); }
};

}  // namespace detail

// Starts nothing new: lets an already running task go on by itself (fire and forget).
template <class T>
void Forget(Task<T>&& task) {
  task.Detach();
}

// co_await engine::Catch(std::move(task)): the outcome as a value (Status or Result<T>), so a
// failure of the awaited task does not fail the awaiting one.
template <class T>
struct CatchAwaiter {
  Task<T> task;
  bool await_ready() const noexcept { return !task.IsValid() || task.IsDone(); }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> parent) noexcept {
    auto& c = task.Handle().promise();
    c.continuation = &parent.promise();
    c.continuationCatches = true;
  }
  auto await_resume() {
    if constexpr (std::is_void_v<T>) {
      if (const Error* e = task.GetError()) return Status(*e);
      return Status();
    } else {
      if (const Error* e = task.GetError()) return Result<T>(*e);
      return Result<T>(*task.Value());
    }
  }
};
template <class T>
CatchAwaiter<T> Catch(Task<T>&& task) {
  return CatchAwaiter<T>{std::move(task)};
}

// Where unobserved failures go (an empty handler restores the default: one engine log error line).
using UnobservedFailureHandler = std::function<void(const Error&)>;
void SetUnobservedFailureHandler(UnobservedFailureHandler handler);

}  // namespace engine
