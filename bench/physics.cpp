// Physics cost against stage size: one character mover runs along +Z through fields of 20 x 15
// static trigger blocks (300 per field, fields one after another, each on its solid ground slab).
// Measures the time of one physics step (move + trigger update), the layout time (creating the
// blocks and the first step that registers them) and the memory each block costs. The step time
// should not depend on the number of blocks; the summary prints the 100k / 1k ratio.
//
// BM_PeerSceneStep / BM_PeerSceneMove: the trigger scene of the side-by-side comparison with other
// collision pipelines, built exactly as they build it: N static 1 m trigger cubes, 5 columns x 4 rows
// per 15 m field, and one upright capsule (radius 0.5, height 2) moved 0.1 m along +Z per step,
// teleported (Step) or through CharacterController::Move (Move). The enter/exit counts are checked
// against an exact distance oracle over the same positions; `allocs/step` counts heap allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr int kPerField = kColumns * kRows;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 8.0f;  // metres per second along +Z

struct Stage {
  std::unique_ptr<engine::Engine> engine;
  engine::CharacterController* chara = nullptr;
  float length = 0;
};

size_t HeapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

// Fields of up to 300 blocks: a root per field, a ground slab and a block container beneath it.
void LayOut(int blocks, Stage& stage) {
  const int fields = (blocks + kPerField - 1) / kPerField;
  int made = 0;
  for (int f = 0; f < fields; ++f) {
    engine::GameObject* field = engine::CreateGameObject("Field");
    engine::GameObject* ground = engine::CreateGameObject("Ground", &field->GetTransform());
    ground->SetTag("Ground");
    ground->GetTransform().SetLocalPosition({0, -0.5f, 7.5f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 15});
    engine::GameObject* container = engine::CreateGameObject("Blocks", &field->GetTransform());
    for (int i = 0; i < kPerField && made < blocks; ++i, ++made) {
      engine::GameObject* block = engine::CreateGameObject("Block", &container->GetTransform());
      block->SetTag("Block");
      block->GetTransform().SetLocalPosition({float(i % kColumns) - 9.5f, 0.0f, float(i / kColumns) + 0.5f});
      auto* box = block->AddComponent<engine::BoxCollider>();
      box->SetCenter({0, 0.5f, 0});
      box->SetSize({0.8f, 1.0f, 0.8f});
      box->SetIsTrigger(true);
    }
    // Built at the origin and then moved into place, as the stage layout does.
    field->GetTransform().SetPosition({0, 0, 15.0f * f});
  }
  stage.length = 15.0f * fields;
}

void MakeStage(int blocks, Stage& stage) {
  stage.engine = std::make_unique<engine::Engine>();
  LayOut(blocks, stage);
  engine::GameObject* g = engine::CreateGameObject("Chara");
  g->GetTransform().SetPosition({0.25f, 0, 0.2f});
  stage.chara = g->AddComponent<engine::CharacterController>();
  stage.chara->SetCenter({0, 1, 0});
  stage.engine->Of<engine::PhysicsWorld>().Step();
}

struct Figures {
  double stepNs = 0;
  double layoutMs = 0;
  double physicsBytesPerBlock = 0;
  double heapBytesPerBlock = 0;
};
std::map<int, Figures> gFigures;

void BM_PhysicsStep(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  Stage stage;
  MakeStage(blocks, stage);
  engine::PhysicsWorld& physics = stage.engine->Of<engine::PhysicsWorld>();
  engine::Transform& t = stage.chara->GetTransform();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    stage.chara->Move({0, 0, kSpeed * kStep});
    physics.Step();
    if (t.Position().z > stage.length - 1.0f) t.SetPosition({0.25f, 0, 0.2f});  // run the stage again
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  gFigures[blocks].stepNs = ns / static_cast<double>(state.iterations());
  state.counters["contacts"] = static_cast<double>(physics.ContactCount());
  state.counters["updated/step"] = static_cast<double>(physics.LastStepUpdatedCount());
}

void BM_Layout(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  double totalMs = 0;
  double physicsBytes = 0, heapBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Stage stage;
    stage.engine = std::make_unique<engine::Engine>();
    const size_t heapBefore = HeapInUse();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    LayOut(blocks, stage);
    stage.engine->Of<engine::PhysicsWorld>().Step();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    physicsBytes = static_cast<double>(stage.engine->Of<engine::PhysicsWorld>().MemoryBytes());
    heapBytes = static_cast<double>(HeapInUse() - heapBefore);
    stage.engine.reset();
    state.ResumeTiming();
  }
  Figures& f = gFigures[blocks];
  f.layoutMs = totalMs / static_cast<double>(state.iterations());
  f.physicsBytesPerBlock = physicsBytes / blocks;
  f.heapBytesPerBlock = heapBytes / blocks;
  state.counters["physics B/block"] = f.physicsBytesPerBlock;
  state.counters["heap B/block"] = f.heapBytesPerBlock;
}

BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- the comparison scene ---------------------------------------------------------------------

namespace peer {

constexpr int kCols = 5, kRows = 4, kPerField = kCols * kRows;
constexpr double kColSpacing = 3.0, kRowSpacing = 2.0, kFieldDepth = 15.0, kRowStart = 4.5;
constexpr float kHalf = 0.5f;
constexpr float kRadius = 0.5f, kHalfSegment = 0.5f, kCenterY = 1.0f;
// 0.1 m per step from 1.05 m before the first field, back to the start after one run; the 0.05 m
// phase keeps every sampled position at least 5 cm away from a touch boundary.
constexpr double kZ0 = -1.05, kDz = 0.1;
constexpr int kWarmupSteps = 500;

int Fields(int n) { return (n + kPerField - 1) / kPerField; }
long StepsPerLap(int n) { return std::lround(Fields(n) * kFieldDepth / kDz); }
glm::vec3 BoxCenter(int i) {
  const int f = i / kPerField, r = (i % kPerField) / kCols, c = i % kCols;
  return {float((c - (kCols - 1) / 2) * kColSpacing), kHalf, float(f * kFieldDepth + kRowStart + r * kRowSpacing)};
}
float CapsuleZ(long k) { return float(kZ0 + kDz * double(k)); }

// Oracle: the boxes within the capsule's radius of its core segment, by exact distance, among the
// boxes of the fields next to the capsule (no other box can be that close).
int TouchedBy(int n, float z, uint32_t* out) {
  const glm::vec3 a(0, kCenterY - kHalfSegment, z), b(0, kCenterY + kHalfSegment, z);
  const int field = static_cast<int>(std::floor(z / kFieldDepth));
  int count = 0;
  for (int f = std::max(field - 1, 0); f <= field + 1; ++f)
    for (int j = 0; j < kPerField; ++j) {
      const int i = f * kPerField + j;
      if (i >= n || std::fabs(BoxCenter(i).z - z) > 2.0f) continue;  // rows farther off cannot touch
      const glm::vec3 c = BoxCenter(i);
      // The core is vertical, so the closest distance splits into the horizontal gap to the box's
      // footprint and the vertical gap between the core's and the box's height intervals.
      const float dx = std::max(std::fabs(a.x - c.x) - kHalf, 0.0f);
      const float dz = std::max(std::fabs(a.z - c.z) - kHalf, 0.0f);
      const float dy = std::max({c.y - kHalf - b.y, a.y - (c.y + kHalf), 0.0f});
      if (dx * dx + dy * dy + dz * dz < kRadius * kRadius) out[count++] = static_cast<uint32_t>(i);
    }
  return count;
}

// Enters and exits over steps k0 .. k0 + steps - 1, starting from the set touched at step k0 - 1.
void ExpectedEvents(int n, long k0, long steps, uint64_t& enters, uint64_t& exits) {
  const long lap = StepsPerLap(n);
  uint32_t prev[8], cur[8];
  int prevCount = TouchedBy(n, CapsuleZ((k0 + lap - 1) % lap), prev);
  enters = exits = 0;
  for (long s = 0; s < steps; ++s) {
    const int curCount = TouchedBy(n, CapsuleZ((k0 + s) % lap), cur);
    for (int i = 0; i < curCount; ++i) enters += std::find(prev, prev + prevCount, cur[i]) == prev + prevCount;
    for (int i = 0; i < prevCount; ++i) exits += std::find(cur, cur + curCount, prev[i]) == cur + curCount;
    std::copy(cur, cur + curCount, prev);
    prevCount = curCount;
  }
}

// Counts the capsule's trigger events without allocating.
class EventCounter : public engine::Component {
 public:
  uint64_t enters = 0, exits = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
  void OnTriggerExit(engine::Collider&) override { ++exits; }
};

struct Scene {
  std::unique_ptr<engine::Engine> engine;
  engine::CharacterController* capsule = nullptr;
  EventCounter* counter = nullptr;
  int n = 0;
  bool throughMover = false;
  long lap = 0;
  long k = 0;  // the step whose position comes next
};

void Build(int n, Scene& s) {
  s.engine = std::make_unique<engine::Engine>();
  s.n = n;
  s.lap = StepsPerLap(n);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* g = engine::CreateGameObject("Box");
    g->GetTransform().SetPosition(BoxCenter(i));
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetSize(glm::vec3(2 * kHalf));
    box->SetIsTrigger(true);
  }
  engine::GameObject* g = engine::CreateGameObject("Capsule");
  g->GetTransform().SetPosition({0, 0, CapsuleZ(0)});
  s.capsule = g->AddComponent<engine::CharacterController>();
  s.capsule->SetRadius(kRadius);
  s.capsule->SetHeight(2 * (kRadius + kHalfSegment));
  s.capsule->SetCenter({0, kCenterY, 0});
  s.counter = g->AddComponent<EventCounter>();
}

// One step: the capsule to its next position (teleported, or moved by the mover with the wrap at
// the end of a lap teleported), then the physics step with its events.
template <bool kThroughMover>
void Advance(Scene& s, engine::PhysicsWorld& physics, engine::Transform& t) {
  if (kThroughMover && s.k != 0) {
    // The step towards the exact sampled position (~0.1 m), so float sums cannot drift over a lap.
    s.capsule->Move({0, 0, CapsuleZ(s.k) - t.Position().z});
  } else {
    t.SetPosition({0, 0, CapsuleZ(s.k)});
  }
  physics.Step();
  if (++s.k == s.lap) s.k = 0;
}

// As the other pipelines are measured: the scene is built once per (way of moving, N) and warmed
// up, then every run of the benchmark continues it (the capsule keeps moving and wrapping).
std::unique_ptr<Scene> gScene;

template <bool kThroughMover>
Scene& SceneFor(int n) {
  if (!gScene || gScene->n != n || gScene->throughMover != kThroughMover) {
    gScene.reset();
    auto s = std::make_unique<Scene>();
    Build(n, *s);
    s->throughMover = kThroughMover;
    engine::PhysicsWorld& physics = s->engine->Of<engine::PhysicsWorld>();
    for (int i = 0; i < kWarmupSteps; ++i) Advance<kThroughMover>(*s, physics, s->capsule->GetTransform());
    gScene = std::move(s);
  }
  return *gScene;
}

template <bool kThroughMover>
void PeerScene(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene& s = SceneFor<kThroughMover>(n);
  engine::PhysicsWorld& physics = s.engine->Of<engine::PhysicsWorld>();
  engine::Transform& t = s.capsule->GetTransform();
  const long k0 = s.k;
  const uint64_t enters0 = s.counter->enters, exits0 = s.counter->exits;
  const uint64_t allocs0 = testing_support::AllocationCount();
  for (auto _ : state) Advance<kThroughMover>(s, physics, t);
  const uint64_t allocs = testing_support::AllocationCount() - allocs0;
  const double steps = static_cast<double>(state.iterations());
  const uint64_t enters = s.counter->enters - enters0, exits = s.counter->exits - exits0;
  uint64_t wantEnters = 0, wantExits = 0;
  ExpectedEvents(n, k0, static_cast<long>(state.iterations()), wantEnters, wantExits);
  if (enters != wantEnters || exits != wantExits) {
    char what[160];
    std::snprintf(what, sizeof what, "enter/exit %llu/%llu, the oracle says %llu/%llu",
                  (unsigned long long)enters, (unsigned long long)exits, (unsigned long long)wantEnters,
                  (unsigned long long)wantExits);
    state.SkipWithError(what);
  }
  state.counters["enter_per_1k"] = double(enters) * 1000.0 / steps;
  state.counters["exit_per_1k"] = double(exits) * 1000.0 / steps;
  state.counters["allocs/step"] = double(allocs) / steps;
}

}  // namespace peer

void BM_PeerSceneStep(benchmark::State& state) { peer::PeerScene<false>(state); }
void BM_PeerSceneMove(benchmark::State& state) { peer::PeerScene<true>(state); }

BENCHMARK(BM_PeerSceneStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerSceneMove)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  peer::gScene.reset();

  std::printf("\n%10s %14s %12s %18s %16s\n", "blocks", "step (us)", "layout (ms)", "physics B/block",
              "heap B/block");
  for (const auto& [blocks, f] : gFigures)
    std::printf("%10d %14.2f %12.1f %18.1f %16.1f\n", blocks, f.stepNs / 1000.0, f.layoutMs,
                f.physicsBytesPerBlock, f.heapBytesPerBlock);
  auto small = gFigures.find(1000), large = gFigures.find(100000);
  if (small != gFigures.end() && large != gFigures.end() && small->second.stepNs > 0 && large->second.stepNs > 0) {
    const double ratio = large->second.stepNs / small->second.stepNs;
    std::printf("step time 100k / 1k: %.2fx (%s the 2x budget)\n", ratio, ratio <= 2.0 ? "within" : "OVER");
  }
  return 0;
}
