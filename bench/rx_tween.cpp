// Cost of the reactive and tween modules at scale: one tween-phase update of 10,000 running
// tweens, and one notification of an observable value with 10,000 subscribers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Times per-frame work at a count taken from the benchmark argument, with the tweens or
// subscriptions created before the timed loop. Both tween benchmarks call the manager's Update
// directly with a sixtieth of a second, so no other engine phase enters the figure. Items
// processed are iterations times count, which gives a rate per tween or subscriber.
void BM_UpdateRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(count, 0.0f);
  for (int i = 0; i < count; ++i) {
    float* v = &values[i];
    engine::TweenTo([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  auto& manager = engine.Of<engine::TweenManager>();
  for (auto _ : state) {
    manager.Update(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(10000);

void BM_UpdateRunningTransformTweens(benchmark::State& state) {
  engine::Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* object = engine::CreateGameObject("Tweened");
    engine::DoLocalMove(object->GetTransform(), {1, 2, 3}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  auto& manager = engine.Of<engine::TweenManager>();
  for (auto _ : state) manager.Update(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateRunningTransformTweens)->Arg(10000);

void BM_NotifyObservers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::ReactiveProperty<int> value(0);
  long sum = 0;
  // Holding the handles keeps the subscriptions for the whole run. Declared last, they are
  // destroyed before the sum and the value they refer to.
  std::vector<engine::Disposable> subscriptions;
  subscriptions.reserve(count);
  for (int i = 0; i < count; ++i) subscriptions.push_back(value.Subscribe([&sum](int v) { sum += v; }));
  // Starts at 1 because the property holds 0, so each assignment is a change from the value
  // before.
  int next = 1;
  for (auto _ : state) {
    value = next++;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NotifyObservers)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
