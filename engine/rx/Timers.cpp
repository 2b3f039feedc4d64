// Timer streams: each subscription keeps one scheduler entry at a time and re-arms it from inside
// the firing callback, whose clock stands at the exact due time, so periods do not drift.
#include "engine/rx/Timers.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Lets a disposal know whether the engine (and so its scheduler) still exists.
class TimerLifetimeService : public Service {
 public:
  explicit TimerLifetimeService(Engine& engine) : token(std::make_shared<Scheduler*>(&Scheduler::Of(engine))) {}
  std::shared_ptr<Scheduler*> token;
};

struct TimerRun {
  Observer<long> down;
  std::weak_ptr<Scheduler*> scheduler;
  double period = 0;  // 0: one-shot
  long next = 0;
  TimerHandle handle;
};

void Arm(const std::shared_ptr<TimerRun>& run, double delay);

void Fire(const std::shared_ptr<TimerRun>& run) {
  const long n = run->next++;
  if (run->period > 0) Arm(run, run->period);  // before delivering: the callback may dispose
  run->down.OnNext(n);
  if (run->period <= 0) run->down.OnCompleted();
}

void Arm(const std::shared_ptr<TimerRun>& run, double delay) {
  auto scheduler = run->scheduler.lock();
  if (!scheduler) return;
  run->handle = (*scheduler)->After(delay, [run] { Fire(run); });
}

Observable<long> Make(double due, double period) {
  return Observable<long>([due, period](const Observer<long>& down) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    auto run = std::make_shared<TimerRun>();
    run->down = down;
    run->scheduler = engine->Of<TimerLifetimeService>().token;
    run->period = period;
    std::weak_ptr<TimerRun> weak = run;
    down.OnDispose([weak] {
      auto r = weak.lock();
      if (!r) return;
      if (auto scheduler = r->scheduler.lock()) (*scheduler)->Cancel(r->handle);
    });
    if (down.IsStopped()) return;
    Arm(run, std::max(due, 0.0));
  });
}

}  // namespace

Observable<long> Observables::Timer(double dueSeconds) { return Make(dueSeconds, 0); }

Observable<long> Observables::Timer(double dueSeconds, double periodSeconds) {
  return Make(dueSeconds, std::max(periodSeconds, kMinimumPeriod));
}

Observable<long> Observables::Interval(double periodSeconds) {
  const double period = std::max(periodSeconds, kMinimumPeriod);
  return Make(period, period);
}

}  // namespace engine
