#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
constexpr double kFixedStep = 0.02;
// A frame right after a resume is held to this length, so timers do not jump.
constexpr float kResumeFrameDelta = 1.0f / 30.0f;
}  // namespace

Engine::Engine() : _previous(gCurrent) {
  gCurrent = this;
  _scheduler = &Of<Scheduler>();
  _world = std::make_unique<World>(*this);
}

Engine::~Engine() {
  gCurrent = this;
  _world->ClearAll();  // components' OnDestroy may still use services
  for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) _services.erase(*it);
  _world.reset();
  gCurrent = _previous;
}

Engine& Engine::Current() {
  assert(gCurrent && "no running engine");
  return *gCurrent;
}
Engine* Engine::CurrentOrNull() { return gCurrent; }

int Engine::AddPhase(Phase phase, std::function<void()> callback) {
  const int id = _nextPhaseId++;
  _phases.push_back({id, phase, std::move(callback)});
  return id;
}

void Engine::RemovePhase(int id) {
  for (auto& p : _phases)
    if (p.id == id) p.callback = nullptr;  // entries are dropped outside of a phase walk
}

void Engine::RunPhase(Phase phase) {
  // Index walk: a callback may add callbacks (they run from the next pass on).
  const size_t count = _phases.size();
  for (size_t i = 0; i < count; ++i) {
    if (_phases[i].phase != phase || !_phases[i].callback) continue;
    auto callback = _phases[i].callback;  // a copy: the vector may grow while it runs
    callback();
  }
}

void Engine::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  _world->RunPause(paused);
  if (!paused) _resumed = true;
}

void Engine::Tick(float frameDeltaTime) {
  if (_paused) return;
  Engine* saved = gCurrent;
  gCurrent = this;

  float frame = std::clamp(frameDeltaTime, 0.0f, Time::kMaxFrameDelta);
  if (_resumed) {
    frame = std::min(frame, kResumeFrameDelta);
    _resumed = false;
  }
  const float scaled = frame * _time.timeScale;
  _time.unscaledDeltaTime = frame;
  _time.deltaTime = scaled;
  _time.realTime += frame;
  _time.time += scaled;
  ++_time.frameCount;

  RunPhase(Phase::Input);
  _world->RunStarts();

  _time.accumulator += scaled;
  while (_time.accumulator >= kFixedStep - 1e-9) {
    _time.accumulator -= kFixedStep;
    _time.fixedTime += kFixedStep;
    ++_time.fixedStepCount;
    _time.inFixedStep = true;
    _time.deltaTime = Time::kFixedDeltaTime;
    _world->RunFixedUpdates();
    RunPhase(Phase::FixedStep);
    RunPhase(Phase::Physics);
    _time.inFixedStep = false;
  }
  _time.deltaTime = scaled;

  _world->RunUpdates();
  _scheduler->Advance(scaled);
  RunPhase(Phase::Frame);
  RunPhase(Phase::Tween);
  _world->RunLateUpdates();
  RunPhase(Phase::Late);
  RunPhase(Phase::Render);
  _world->EndOfFrame();
  RunPhase(Phase::EndOfFrame);

  _phases.erase(std::remove_if(_phases.begin(), _phases.end(), [](const PhaseEntry& p) { return !p.callback; }),
                _phases.end());
  gCurrent = saved;
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
  return Engine::Current().GetWorld().CreateGameObject(std::move(name), parent);
}
void Destroy(Object* object) { Engine::Current().GetWorld().Destroy(object); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().GetWorld().DontDestroyOnLoad(object); }

}  // namespace engine
