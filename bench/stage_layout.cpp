// Stage layout through the game's own StageManager::Init and the shipped templates: stages of
// 1,000 / 10,000 / 100,000 blocks made of "Normal_20x15" fields (20 blocks each on the default
// grid) one after another, then the goal and the arena. Reports the layout time, the heap each
// block costs (its share of its field included) and the physics step of one character mover
// running along the laid-out stage, with the 100k / 1k step ratio printed at the end. `allocs/block`
// counts the heap allocations of the layout per block, `freed/block` those of them given back
// before it ended (temporaries).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Bootstrap.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GeneralData.h"
#include "game/core/Parameter.h"
#include "game/core/StageData.h"
#include "game/stage/FieldBlockContainer.h"
#include "game/stage/StageManager.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kSpeed = 8.0f;  // metres per second along +Z

// Heap in use, not counting the object pool's blocks that wait for reuse (a layout after another
// refills the slabs the one before left): what the laid-out stage itself holds.
size_t HeapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  return mallinfo2().uordblks - engine::object_pool::GetStats().freeBytes;
#else
  return 0;
#endif
}

// The shipped stage description with its field list replaced by `fields` normal fields.
StageData MakeStageData(int fields) {
  StageData data;
  auto shipped = engine::Engine::Current().Of<engine::AssetDatabase>().LoadChecked<StageData>("Data/StageData");
  if (shipped.Ok()) data = *shipped.Value();
  data.Contents.assign(static_cast<size_t>(fields), StageContentData{});
  for (auto& c : data.Contents) c.FieldName = FieldName::Normal_20x15;
  return data;
}

size_t CountBlocks(const StageManager& manager) {
  size_t n = 0;
  for (const auto& field : manager.Fields())
    if (Field* f = field.Get())
      if (FieldBlockContainer* c = f->BlockContainer()) n += c->CreatedBlocks().size();
  return n;
}

// A fresh engine whose asset cache already holds every template the layout reads (a one-field
// stage laid out and removed), so the timed layouts measure placing, not file parsing.
std::unique_ptr<engine::Engine> WarmEngine(StageManager*& manager) {
  auto engine = std::make_unique<engine::Engine>();
  if (engine::Status s = app::PrepareEngine(*engine, {}); !s) {
    std::fprintf(stderr, "bench_stage_layout: %s\n", s.ErrorMessage().c_str());
    std::exit(3);
  }
  // The scene's parameter holder, as in the game: pieces that ask for it find it at once.
  auto* parameter = engine::CreateGameObject("Parameter")->AddComponent<Parameter>();
  if (auto general = engine->Of<engine::AssetDatabase>().Load<GeneralData>("Data/GeneralData"))
    parameter->SetGeneral(std::move(general));
  engine::GameObject* warm = engine::CreateGameObject("Stage");
  manager = warm->AddComponent<StageManager>();
  if (engine::Status s = manager->Init(MakeStageData(1), {1, 2}); !s) {
    std::fprintf(stderr, "bench_stage_layout: %s\n", s.ErrorMessage().c_str());
    std::exit(3);
  }
  engine->GetWorld().DestroyImmediate(warm);
  manager = engine::CreateGameObject("Stage")->AddComponent<StageManager>();
  return engine;
}

struct Figures {
  size_t blocks = 0;
  double layoutMs = 0;
  double heapBytesPerBlock = 0;
  double physicsBytesPerBlock = 0;
  double stepNs = 0;
  double allocsPerBlock = 0;
  double freedPerBlock = 0;
};
std::map<int, Figures> gFigures;

int FieldsFor(int blocks, int perField) { return (blocks + perField - 1) / perField; }

void BM_StageLayout(benchmark::State& state) {
  const int target = static_cast<int>(state.range(0));
  StageManager* manager = nullptr;
  auto engine = WarmEngine(manager);
  const StageData data = MakeStageData(FieldsFor(target, 20));
  double totalMs = 0, heapBytes = 0, physicsBytes = 0, allocs = 0, freed = 0;
  size_t blocks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const size_t heapBefore = HeapInUse();
    const uint64_t allocsBefore = testing_support::AllocationCount();
    const uint64_t freedBefore = testing_support::ReleaseCount();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    engine::Status s = manager->Init(data, {1, 2});
    // The first physics step registers every collider the layout made: part of getting ready.
    engine->Of<engine::PhysicsWorld>().Step();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    allocs = static_cast<double>(testing_support::AllocationCount() - allocsBefore);
    freed = static_cast<double>(testing_support::ReleaseCount() - freedBefore);
    if (!s) {
      state.SkipWithError(s.ErrorMessage().c_str());
      break;
    }
    blocks = CountBlocks(*manager);
    heapBytes = static_cast<double>(HeapInUse() - heapBefore);
    physicsBytes = static_cast<double>(engine->Of<engine::PhysicsWorld>().MemoryBytes());
    {
      const engine::PhysicsWorld& physics = engine->Of<engine::PhysicsWorld>();
      const double n = static_cast<double>(blocks ? blocks : 1);
      state.counters["colliders/block"] = static_cast<double>(physics.ColliderCount()) / n;
      state.counters["cells/block"] = static_cast<double>(physics.Grid().CellCount()) / n;
      state.counters["entries/block"] = static_cast<double>(physics.Grid().EntryCount()) / n;
    }
    // A clean slate for the next layout (untimed): the old stage goes with its manager.
    engine->GetWorld().DestroyImmediate(&manager->GetGameObject());
    engine->Of<engine::PhysicsWorld>().Step();
    manager = engine::CreateGameObject("Stage")->AddComponent<StageManager>();
    state.ResumeTiming();
  }
  if (blocks == 0) return;
  Figures& f = gFigures[target];
  f.blocks = blocks;
  f.layoutMs = totalMs / static_cast<double>(state.iterations());
  f.heapBytesPerBlock = heapBytes / static_cast<double>(blocks);
  f.physicsBytesPerBlock = physicsBytes / static_cast<double>(blocks);
  f.allocsPerBlock = allocs / static_cast<double>(blocks);
  f.freedPerBlock = freed / static_cast<double>(blocks);
  state.counters["blocks"] = static_cast<double>(blocks);
  state.counters["us/block"] = f.layoutMs * 1000.0 / static_cast<double>(blocks);
  state.counters["heap B/block"] = f.heapBytesPerBlock;
  state.counters["physics B/block"] = f.physicsBytesPerBlock;
  state.counters["allocs/block"] = f.allocsPerBlock;
  state.counters["freed/block"] = f.freedPerBlock;
}

// One character mover running along +Z through the laid-out stage, one move and one physics step
// per iteration. A mover held by a solid piece (a bank, a wall) is set a metre further on so that
// it keeps passing blocks; at the goal it starts over at the first field.
void BM_StageStep(benchmark::State& state) {
  const int target = static_cast<int>(state.range(0));
  StageManager* manager = nullptr;
  auto engine = WarmEngine(manager);
  if (engine::Status s = manager->Init(MakeStageData(FieldsFor(target, 20)), {1, 2}); !s) {
    state.SkipWithError(s.ErrorMessage().c_str());
    return;
  }
  const float end = manager->Fields().back()->MaxZ();
  const glm::vec3 start(0.25f, 0.05f, 0.5f);
  engine::GameObject* g = engine::CreateGameObject("Chara");
  g->GetTransform().SetPosition(start);
  auto* chara = g->AddComponent<engine::CharacterController>();
  chara->SetCenter({0, 1, 0});
  engine::PhysicsWorld& physics = engine->Of<engine::PhysicsWorld>();
  physics.Step();
  const size_t contactsAtStart = physics.ContactCount();
  engine::Transform& t = g->GetTransform();
  long hops = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const float before = t.Position().z;
    chara->Move({0, 0, kSpeed * kStep});
    physics.Step();
    const glm::vec3 p = t.Position();
    if (p.z > end - 1.0f) {
      t.SetPosition(start);
    } else if (p.z - before < kSpeed * kStep * 0.25f) {
      t.SetPosition({start.x, start.y, p.z + 1.0f});
      ++hops;
    }
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  gFigures[target].stepNs = ns / static_cast<double>(state.iterations());
  state.counters["contacts"] = static_cast<double>(physics.ContactCount());
  state.counters["contacts at start"] = static_cast<double>(contactsAtStart);
  state.counters["updated/step"] = static_cast<double>(physics.LastStepUpdatedCount());
  state.counters["hops"] = static_cast<double>(hops);
}

BENCHMARK(BM_StageLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StageStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\n%10s %12s %12s %14s %16s %18s %14s %13s\n", "blocks", "step (us)", "layout (ms)", "layout us/blk",
              "heap B/block", "physics B/block", "allocs/block", "freed/block");
  for (const auto& [target, f] : gFigures)
    std::printf("%10zu %12.2f %12.1f %14.2f %16.1f %18.1f %14.1f %13.1f\n", f.blocks ? f.blocks : size_t(target),
                f.stepNs / 1000.0, f.layoutMs, f.blocks ? f.layoutMs * 1000.0 / double(f.blocks) : 0.0,
                f.heapBytesPerBlock, f.physicsBytesPerBlock, f.allocsPerBlock, f.freedPerBlock);
  auto small = gFigures.find(1000), large = gFigures.find(100000);
  if (small != gFigures.end() && large != gFigures.end() && small->second.stepNs > 0 && large->second.stepNs > 0) {
    const double ratio = large->second.stepNs / small->second.stepNs;
    std::printf("step time 100k / 1k: %.2fx (%s the 2x budget)\n", ratio, ratio <= 2.0 ? "within" : "OVER");
  }
  return 0;
}
