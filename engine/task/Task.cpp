// Task completion hand-over and the process-wide unobserved-failure handler.
#include "engine/task/Task.h"

#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {
UnobservedFailureHandler& Handler() {
  static UnobservedFailureHandler handler;
  return handler;
}
}  // namespace

void SetUnobservedFailureHandler(UnobservedFailureHandler handler) { Handler() = std::move(handler); }

namespace detail {

void ReportUnobservedFailure(const Error& error) {
  if (auto& handler = Handler()) {
    auto copy = handler;  // the handler may replace itself
    copy(error);
    return;
  }
  Log::Error("Task: unobserved failure: " + error.message);
}

void FinishTask(TaskPromiseBase& p) {
  p.done = true;
  if (TaskPromiseBase* parent = std::exchange(p.continuation, nullptr)) {
    if (p.error && !p.continuationCatches) {
      // The failure moves on to the awaiting task, which ends where it waits.
      p.observed = true;
      parent->error = p.error;
      FinishTask(*parent);
    } else {
      parent->self.resume();
    }
    return;
  }
  if (p.detached) {
    if (p.error && !p.observed) ReportUnobservedFailure(*p.error);
    p.self.destroy();
  }
}

void ReleaseAbandonedTask(TaskPromiseBase& waiting) {
  std::vector<TaskPromiseBase*> chain;  // innermost first
  for (TaskPromiseBase* p = &waiting; p != nullptr; p = p->continuation) chain.push_back(p);
  // An awaited task is held by the awaiting frame (the operand of its co_await): releasing that
  // frame marks it detached, and only then may its own frame go. A task still held anywhere else
  // stays, with everything it awaits.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!(*it)->detached) return;
    (*it)->self.destroy();
  }
}

}  // namespace detail
}  // namespace engine
