// The in-game scene as a player sees it, headless: "Ingame" loaded as the executable loads it,
// drawn by the null render backend (which counts what a GPU backend would issue) while a scripted
// finger holds the joystick forward. Reports the CPU time of a whole frame (game logic, physics,
// frame building and drawing), of the frame building and drawing alone, and the draw calls per
// frame — for the shipped stage and for the same stage lengthened to about 10,000 blocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Bootstrap.h"
#include "bench/BenchStart.h"
#include "app/PlayProbe.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "game/core/StageData.h"
#include "game/stage/FieldBlockContainer.h"
#include "game/stage/StageManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFinger = 1;
constexpr int kWarmUpFrames = 120;  // the start sequence and a second of running

struct Play {
  std::unique_ptr<engine::Engine> engine;
  engine::Renderer* renderer = nullptr;
  size_t blocks = 0;
};

void Fail(const engine::Status& s) {
  std::fprintf(stderr, "bench_ingame_frame: %s\n", s.ErrorMessage().c_str());
  std::exit(3);
}

// Starts the in-game scene; `blocks` > 0 (0: the shipped stage) lengthens the shipped stage with normal fields (20
// blocks each) until it holds at least that many.
void StartPlay(Play& play, int blocks) {
  play.engine = std::make_unique<engine::Engine>();
  engine::Engine& engine = *play.engine;
  engine::Screen::Of(engine).SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  app::StartSettings start = bench::BenchStart();
  // The stage asset is played as lengthened below only when no stage list picks the stage.
  if (blocks > 0) start.sets.push_back("StageListData.Stages=[]");
  if (engine::Status s = app::PrepareEngine(engine, start); !s) Fail(s);
  engine.Of<engine::PhysicsWorld>();
  engine::Input::Of();
  play.renderer = &engine.Of<engine::Renderer>();
  play.renderer->SetViewport(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  if (blocks > 0) {
    // The data asset stays in the cache, so the scene's loads see the longer stage.
    auto stage = engine.Of<engine::AssetDatabase>().LoadChecked<StageData>("Data/StageData");
    if (!stage.Ok()) Fail(stage.TakeError());
    StageData& data = *stage.Value();
    const int shipped = static_cast<int>(data.Contents.size()) * 20;
    for (int n = shipped; n < blocks; n += 20) {
      StageContentData normal;
      normal.FieldName = FieldName::Normal_20x15;
      data.Contents.insert(data.Contents.end() - 1, normal);
    }
  }
  if (engine::Status s = app::StartScene(engine, "Ingame"); !s) Fail(s);
  if (const std::string error = app::PlayProbe::StartError(); !error.empty()) Fail(engine::MakeError(error));

  auto& script = engine::Input::Of().Scripted();
  const glm::vec2 screen = engine::Screen::Of().Size();
  const glm::vec2 anchor(screen.x * 0.5f, screen.y * 0.25f);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    if (i == 2) script.TouchDown(kFinger, anchor);
    if (i == 3) script.TouchMove(kFinger, anchor + glm::vec2(0, std::min(screen.x, screen.y) * 0.3f));
    engine.Tick(kFrame);
  }
  play.blocks = 0;
  if (StageManager* manager = StageManager::I())
    for (const auto& field : manager->Fields())
      if (Field* f = field.Get())
        if (FieldBlockContainer* c = f->BlockContainer()) play.blocks += c->CreatedBlocks().size();
}

void Report(benchmark::State& state, const Play& play, size_t maxDraws) {
  state.counters["blocks"] = static_cast<double>(play.blocks);
  state.counters["draws"] = static_cast<double>(play.renderer->Stats().drawCalls);
  state.counters["max draws"] = static_cast<double>(maxDraws);
  state.counters["instances"] = static_cast<double>(play.renderer->Stats().instances);
  if (auto p = app::PlayProbe::Player()) {
    state.counters["z"] = p->position.z;
    state.SetLabel(p->state);
  }
}

// A whole frame: every phase of the engine, the Render phase drawing through the null backend.
// Ten seconds of play after the warm-up, so the countdown never ends the run mid-measurement.
void BM_IngameFrame(benchmark::State& state) {
  Play play;
  StartPlay(play, static_cast<int>(state.range(0)));
  size_t maxDraws = 0;
  for (auto _ : state) {
    play.engine->Tick(kFrame);
    maxDraws = std::max(maxDraws, play.renderer->Stats().drawCalls);
  }
  Report(state, play, maxDraws);
}

// The frame building and drawing alone, on the scene as it stands after the warm-up.
void BM_IngameRenderOnly(benchmark::State& state) {
  Play play;
  StartPlay(play, static_cast<int>(state.range(0)));
  size_t maxDraws = 0;
  for (auto _ : state) {
    play.renderer->RenderNow();
    maxDraws = std::max(maxDraws, play.renderer->Stats().drawCalls);
  }
  Report(state, play, maxDraws);
}

BENCHMARK(BM_IngameFrame)->ArgName("blocks")->Arg(0)->Arg(10000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IngameRenderOnly)->ArgName("blocks")->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
