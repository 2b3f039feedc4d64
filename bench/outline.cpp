// The outline's cost per frame on the GPU the desktop build renders with (under Xvfb: Mesa's
// software renderer): the in-game scene at 540 x 960, 300 frames into a play (the camera behind the
// character), drawn again and again with the outline off and on; each iteration waits for the
// frame to finish (glFinish), so the difference of the two is what the outline costs.
// Run: xvfb-run -a -s "-screen 0 540x960x24" build/bench/bench/bench_outline
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Bootstrap.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/frontend/desktop/DesktopFrontEnd.h"
#include "engine/render/OutlineSettings.h"
#include "engine/render/Renderer.h"

namespace {

struct Game {
  engine::Engine engine;
  std::unique_ptr<engine::DesktopFrontEnd> front;
  std::shared_ptr<engine::OutlineSettings> settings;

  Game() {
    app::StartSettings start;
    start.seeded = true;
    start.seed = 3;
    if (engine::Status s = app::PrepareEngine(engine, start); !s) Fail(s.ErrorMessage());
    engine::WindowOptions window;
    window.visible = false;
    window.vsync = false;
    auto made = engine::DesktopFrontEnd::Create(engine, window);
    if (!made) Fail(made.ErrorMessage());
    front = std::move(made.Value());
    if (engine::Status s = app::StartScene(engine, "Ingame"); !s) Fail(s.ErrorMessage());
    for (int i = 0; i < 300; ++i) front->FrameFixed(1.0f / 60.0f, false);
    settings = engine.Of<engine::AssetDatabase>().Load<engine::OutlineSettings>(engine::OutlineSettings::kPath);
    if (!settings) Fail("no Settings/Outline asset");
  }
  static void Fail(const std::string& why) {
    std::fprintf(stderr, "bench_outline: %s\n", why.c_str());
    std::exit(1);
  }
};

Game& TheGame() {
  static Game game;
  return game;
}

void BM_InGameRenderGles3(benchmark::State& state) {
  Game& game = TheGame();
  game.settings->Enabled = state.range(0) != 0;
  auto& renderer = game.engine.Of<engine::Renderer>();
  for (auto _ : state) {
    renderer.RenderNow();
    glFinish();
  }
  state.counters["draws"] = static_cast<double>(renderer.Backend().Stats().drawCalls);
}
BENCHMARK(BM_InGameRenderGles3)->ArgName("outline")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The outline alone: the same frame's outline over an otherwise empty picture (cleared, no sky,
// no meshes, no UI), against that empty picture without it.
void BM_OutlineAloneGles3(benchmark::State& state) {
  Game& game = TheGame();
  game.settings->Enabled = true;
  auto& renderer = game.engine.Of<engine::Renderer>();
  renderer.RenderNow();
  engine::RenderFrame frame = renderer.LastFrame();
  frame.opaque.clear();
  frame.transparent.clear();
  frame.world.clear();
  frame.screen.clear();
  frame.camera.drawSky = false;
  frame.outline.enabled = state.range(0) != 0;
  for (auto _ : state) {
    renderer.Backend().Render(frame);
    glFinish();
  }
  state.counters["rect_px"] = static_cast<double>((frame.outline.rect.z - frame.outline.rect.x) *
                                                  (frame.outline.rect.w - frame.outline.rect.y));
}
BENCHMARK(BM_OutlineAloneGles3)->ArgName("outline")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
