// Physics cost against stage size: one character mover runs along +Z through fields of 20 x 15
// static trigger blocks (300 per field, fields one after another, each on its solid ground slab).
// Measures the time of one physics step (move + trigger update), the layout time (creating the
// blocks and the first step that registers them) and the memory each block costs. The step time
// should not depend on the number of blocks; the summary prints the 100k / 1k ratio.
#include <benchmark/benchmark.h>

#include <chrono>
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
  stage.engine->GetService<engine::PhysicsWorld>().Step();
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
  engine::PhysicsWorld& physics = stage.engine->GetService<engine::PhysicsWorld>();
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
    stage.engine->GetService<engine::PhysicsWorld>().Step();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    physicsBytes = static_cast<double>(stage.engine->GetService<engine::PhysicsWorld>().MemoryBytes());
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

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
