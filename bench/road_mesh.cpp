// Cost of rebuilding a road mesh from a walked path of 100, 1,000 and 10,000 points: the sample
// walker redraws every physics step, so the cost per point has to stay flat and the one mesh object
// (and its storage) has to be reused. Two levels: the whole draw (path, sampling, mesh) and the
// mesh build alone from a ready vertex path.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/path/PathCreator.h"
#include "game/road/RoadMeshBuilder.h"
#include "game/road/RoadMeshDrawer2.h"

namespace {

// A gently winding walk, one point every 0.1 m, as the walker records it.
std::vector<glm::vec3> Walk(int count) {
  std::vector<glm::vec3> points(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float s = static_cast<float>(i) * 0.1f;
    points[static_cast<size_t>(i)] = glm::vec3(2.0f * std::sin(s * 0.3f), 0.0f, s);
  }
  return points;
}

void BM_RoadDraw(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject* go = engine::CreateGameObject("Road");
  auto* path = go->AddComponent<engine::PathCreator>();
  auto* drawer = go->AddComponent<RoadMeshDrawer2>();
  drawer->SetPathCreator(path);
  const std::vector<glm::vec3> points = Walk(static_cast<int>(state.range(0)));
  drawer->Draw(points);
  const engine::Mesh* mesh = drawer->GetMesh().get();
  const glm::vec3* storage = mesh->vertices.data();
  for (auto _ : state) {
    drawer->Draw(points);
    benchmark::DoNotOptimize(drawer->GetMesh()->vertices.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["per_point"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
  state.counters["mesh_reused"] = drawer->GetMesh().get() == mesh ? 1 : 0;
  state.counters["storage_reused"] = drawer->GetMesh()->vertices.data() == storage ? 1 : 0;
  state.counters["vertices"] = static_cast<double>(mesh->vertices.size());
}
BENCHMARK(BM_RoadDraw)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_RoadMeshBuild(benchmark::State& state) {
  auto bezier = engine::BezierPath::Through(Walk(static_cast<int>(state.range(0))));
  if (!bezier) {
    state.SkipWithError(bezier.ErrorMessage().c_str());
    return;
  }
  const engine::VertexPath path = engine::VertexPath::Sample(bezier.Value(), 0.1f, glm::vec3(0, 1, 0));
  engine::Mesh mesh;
  RoadMeshBuilder::Build(path, 0.4f, 0.15f, false, mesh);
  const glm::vec3* storage = mesh.vertices.data();
  for (auto _ : state) {
    RoadMeshBuilder::Build(path, 0.4f, 0.15f, false, mesh);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["per_point"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
  state.counters["storage_reused"] = mesh.vertices.data() == storage ? 1 : 0;
}
BENCHMARK(BM_RoadMeshBuild)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
