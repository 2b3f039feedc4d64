/*
 * Runs the frame loop and keeps the current-engine pointer that the free functions at the end go
 * through. Construction makes the scheduler before the world; destruction empties the world, then
 * drops services newest first. Tick works out the frame's times, then interleaves world passes
 * with phase walks. Phase callbacks sit in lists sorted by order key, and changes asked for during
 * a walk are settled once it ends.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
// A frame right after a resume is held to this length, so timers do not jump.
constexpr float kResumeFrameDelta = 1.0f / 30.0f;
}  // namespace

// gCurrent is set before the scheduler and world are built, so code they run can call Current().
// The destructor puts the previous engine back, so nested engines must be destroyed innermost
// first.
Engine::Engine() : _previous(gCurrent) {
  gCurrent = this;
  _scheduler = &Of<Scheduler>();
  _world = std::make_unique<World>(*this);
}

Engine::~Engine() {
  gCurrent = this;
  _world->ClearAll();  // components' OnDestroy may still use services
  for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) {
    _bySlot[it->slot] = nullptr;  // gone for Find while its destructor runs, as it always was
    _services.erase(it->type);
  }
  // Reset after the services, so GetWorld() still works in their destructors.
  _world.reset();
  gCurrent = _previous;
}

size_t Engine::NextServiceSlot() {
  static size_t next = 0;
  return next++;
}

Engine& Engine::Current() {
  assert(gCurrent && "no running engine");
  return *gCurrent;
}
Engine* Engine::CurrentOrNull() { return gCurrent; }

int Engine::AddPhase(Phase phase, int order, std::function<void()> callback) {
  PhaseEntry entry;
  entry.id = _nextPhaseId++;
  entry.order = order;
  entry.callback = std::move(callback);
  const int id = entry.id;
  if (static_cast<int>(phase) == _runningPhase) {
    _addedWhileRunning.emplace_back(phase, std::move(entry));  // joins after the walk
  } else {
    InsertPhase(phase, std::move(entry));
  }
  return id;
}

void Engine::InsertPhase(Phase phase, PhaseEntry entry) {
  auto& list = _phases[static_cast<size_t>(phase)];
  // upper_bound places a new entry after those with an equal key: among orders 100, 200, 200, a
  // new 200 goes to index 3 and a new 100 to index 1.
  auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                             [](int order, const PhaseEntry& e) { return order < e.order; });
  list.insert(at, std::move(entry));
}

void Engine::RemovePhase(int id) {
  // Marked only: a callback may remove itself (or others) while its phase runs; marked entries
  // are dropped after the walk.
  for (auto& list : _phases)
    for (auto& p : list)
      if (p.id == id) p.removed = true;
  for (auto& [phase, p] : _addedWhileRunning)
    if (p.id == id) p.removed = true;
}

void Engine::RunPhase(Phase phase) {
  auto& list = _phases[static_cast<size_t>(phase)];
  _runningPhase = static_cast<int>(phase);
  // The list does not change shape during the walk (additions wait, removals only mark).
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i].removed) list[i].callback();
  _runningPhase = -1;
  // An entry marked while its phase is not running stays in the list, skipped, until that phase's
  // next pass gets here.
  list.erase(std::remove_if(list.begin(), list.end(), [](const PhaseEntry& p) { return p.removed; }), list.end());
  if (_addedWhileRunning.empty()) return;
  auto added = std::move(_addedWhileRunning);
  _addedWhileRunning.clear();
  for (auto& [to, entry] : added)
    if (!entry.removed) InsertPhase(to, std::move(entry));
}

void Engine::SetPaused(bool paused) {
  if (_paused == paused) return;
  // Set before the hooks run, so a hook that asks IsPaused sees the new state.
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
  // With 0.02 s steps, an empty accumulator and a scaled frame of 0.05 s, two steps run and 0.01 s
  // is carried over. The tolerance keeps rounding from postponing a step that is due.
  while (_time.accumulator >= Time::kFixedDeltaTime - 1e-9) {
    _time.accumulator -= Time::kFixedDeltaTime;
    _time.fixedTime += Time::kFixedDeltaTime;
    ++_time.fixedStepCount;
    _time.inFixedStep = true;
    _time.deltaTime = Time::FixedDeltaTime();
    _world->RunFixedUpdates();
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
  gCurrent = saved;
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
  return Engine::Current().GetWorld().CreateGameObject(std::move(name), parent);
}
void Destroy(Object* object) { Engine::Current().GetWorld().Destroy(object); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().GetWorld().DontDestroyOnLoad(object); }

}  // namespace engine
