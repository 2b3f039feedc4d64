// Frame building cost and draw calls: a field of blocks in four kinds (as the stage lays them out)
// with a ground, a snowball with its trail and shadow, and a few labels. Reports CPU time per frame
// of building the draw lists and the draw calls the frame needs (counter "draws"), for 300 blocks
// (about a default stage) up to 10,000.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/null/NullBackend.h"

namespace {

void BuildStage(int blocks) {
  std::shared_ptr<engine::Material> kinds[4];
  for (int k = 0; k < 4; ++k) kinds[k] = std::make_shared<engine::Material>(glm::vec4(0.2f * k, 0.6f, 1, 1));
  auto box = engine::FindBuiltinMesh("Meshes/Box");
  auto* ground = engine::CreateGameObject("Ground");
  ground->AddComponent<engine::MeshFilter>()->SetSharedMesh(box);
  ground->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
  auto* container = engine::CreateGameObject("Blocks");
  for (int i = 0; i < blocks; ++i) {
    auto* b = engine::CreateGameObject("Block", &container->GetTransform());
    b->GetTransform().SetLocalPosition({static_cast<float>(i % 20), 0.5f, static_cast<float>(i / 20)});
    b->AddComponent<engine::MeshFilter>()->SetSharedMesh(box);
    b->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(kinds[i % 4]);
  }
  auto* ball = engine::CreateGameObject("SnowBall");
  ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::FindBuiltinMesh("Meshes/Sphere"));
  ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
  ball->AddComponent<engine::BlobShadow>();
  auto* trail = ball->AddComponent<engine::TrailRenderer>();
  for (int i = 0; i < 100; ++i) {
    ball->GetTransform().SetPosition({0, 0, i * 0.2f});
    trail->Sample(i * 0.02);
  }
  for (int i = 0; i < 3; ++i) engine::CreateGameObject("Label")->AddComponent<engine::TextLabel>()->SetText("x3");
}

void BM_BuildFrame(benchmark::State& state) {
  engine::Engine engine;
  BuildStage(static_cast<int>(state.range(0)));
  engine::FrameBuilder builder;
  engine::NullBackend backend;
  engine::RenderFrame frame;
  frame.width = 540;
  frame.height = 960;
  frame.camera = engine::CameraSetup::Perspective({0, 10, -10}, glm::quat(1, 0, 0, 0), 60, 0.5625f, 0.3f, 500);
  for (auto _ : state) {
    builder.Build(engine.GetWorld(), nullptr, frame);
    backend.Render(frame);
    benchmark::DoNotOptimize(frame.opaque.data());
  }
  state.counters["draws"] = static_cast<double>(backend.Stats().drawCalls);
  state.counters["instances"] = static_cast<double>(backend.Stats().instances);
}
BENCHMARK(BM_BuildFrame)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
