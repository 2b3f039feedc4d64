// A whole headless play as the `--headless` runner plays it: the "Ingame" scene started the way
// the executable starts it, then 30 s of game time at fixed 1/60 s frames with a scripted finger
// holding the joystick forward, no renderer and no sound. Reports the CPU time of the whole play
// (scene start included) and how many times faster than real time that is; BM_HeadlessFrames
// leaves the scene start out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Bootstrap.h"
#include "bench/BenchStart.h"
#include "app/InputDriver.h"
#include "app/PlayProbe.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Screen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayFrames = 30 * 60;

void Fail(const engine::Status& s) {
  std::fprintf(stderr, "bench_headless_play: %s\n", s.ErrorMessage().c_str());
  std::exit(3);
}

// An engine prepared like the headless runner's, with the scene started (its first frame run).
std::unique_ptr<engine::Engine> StartPlay(app::InputDriver& driver) {
  auto engine = std::make_unique<engine::Engine>();
  engine::Screen::Of(*engine).SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  if (engine::Status s = app::PrepareEngine(*engine, bench::BenchStart()); !s) Fail(s);
  engine->Of<engine::PhysicsWorld>();
  engine::Input::Of();
  if (engine::Status s = app::StartScene(*engine, "Ingame"); !s) Fail(s);
  driver.Restart();
  driver.BeforeFrame();
  engine->Tick(kFrame);
  if (const std::string error = app::PlayProbe::StartError(); !error.empty()) Fail(engine::MakeError(error));
  return engine;
}

void PlayFrames(engine::Engine& engine, app::InputDriver& driver, int frames) {
  for (int i = 0; i < frames; ++i) {
    driver.BeforeFrame();
    engine.Tick(kFrame);
  }
}

// Scene start and 30 s of play.
void BM_HeadlessPlay(benchmark::State& state) {
  for (auto _ : state) {
    app::InputDriver driver(app::InputMode::Forward);
    auto engine = StartPlay(driver);
    PlayFrames(*engine, driver, kPlayFrames - 1);
    state.PauseTiming();
    if (auto p = app::PlayProbe::Player()) state.counters["z"] = p->position.z;
    engine.reset();  // the teardown is not part of the play
    state.ResumeTiming();
  }
  state.counters["x real time"] = benchmark::Counter(30.0, benchmark::Counter::kIsIterationInvariantRate);
}

// The 30 s of play alone, the scene started outside the measurement.
void BM_HeadlessFrames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    app::InputDriver driver(app::InputMode::Forward);
    auto engine = StartPlay(driver);
    state.ResumeTiming();
    PlayFrames(*engine, driver, kPlayFrames - 1);
    state.PauseTiming();
    if (auto p = app::PlayProbe::Player()) state.counters["z"] = p->position.z;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["x real time"] = benchmark::Counter(30.0, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
