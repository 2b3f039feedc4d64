// Engine: the running engine. Owns the world, time, the game-time scheduler and the lazily created
// services (physics, tweens, input, audio, rendering...). One Tick runs one frame in this order:
//   1. Input phase: platform events and input sampling.
//   2. Start of every component that became active and has not started.
//   3. Fixed steps (Time::kFixedDeltaTime, catch-up capped at 1/3 s of frame time, scaled by the
//      time scale): every component's FixedUpdate in creation order (fixed-step streams ride on
//      it), then the Physics phase (the physics step with its trigger events).
//   4. Update of every component, then the Frame phase (timers, delays, routines).
//   5. Tween phase.
//   6. LateUpdate of every component, then the Late phase (camera brain).
//   7. Render phase (nothing registers it headless).
//   8. End of frame: deferred destroys, then a pending scene load.
// Within a phase, callbacks run by their order key (PhaseOrder below; lower first), and callbacks
// with equal keys in the order they were added, so the order never depends on which service
// happened to be created first.
// One thread; nothing is locked. Engine::Current() is the engine of the running program or test.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Validation.h"
#include "engine/core/World.h"

namespace engine {

enum class Phase { Input, Physics, Frame, Tween, Late, Render };
inline constexpr int kPhaseCount = 6;

// Order keys within a phase.
namespace PhaseOrder {
inline constexpr int kInputDevices = 100;  // Input: keys, touches and axes of this frame
inline constexpr int kUiPointers = 200;    // Input: pointers handed to the UI
inline constexpr int kJoystick = 300;      // Input: the on-screen joystick reads the pointers
inline constexpr int kPhysicsStep = 100;   // Physics: the step and its trigger events
inline constexpr int kAfterPhysics = 900;  // Physics: probes that read what the step did
inline constexpr int kFrameDelays = 100;   // Frame: values of delayed streams that are due
inline constexpr int kRoutines = 200;      // Frame: routines and other per-frame waits
inline constexpr int kAudio = 300;         // Frame: voices move on by the frame's game time
inline constexpr int kTweens = 100;        // Tween
inline constexpr int kCameraBrains = 100;  // Late: the brain places the rendering camera
inline constexpr int kRender = 100;        // Render
}  // namespace PhaseOrder

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  void Tick(float frameDeltaTime);

  World& GetWorld() { return *_world; }
  Time::State& GetTime() { return _time; }

  // Adds a callback to a phase at order key `order` (PhaseOrder). A callback added to the phase
  // that is running first runs in that phase's next pass. Returns an id for RemovePhase.
  int AddPhase(Phase phase, int order, std::function<void()> callback);
  void RemovePhase(int id);

  // Services: the engine's one instance of T, reached with two verbs. Of creates it on first use
  // (as T(Engine&); services are destroyed with the engine after the scenes, in reverse order of
  // creation); Find never creates and gives nullptr when nobody asked for T yet.
  // Both are an array read by a small number each service type gets on first use (the same in
  // every engine of the process), as they run many times a frame.
  template <class T>
  T& Of() {
    if (T* existing = Find<T>()) return *existing;
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    const size_t slot = ServiceSlotOf<T>();
    _services.emplace(std::type_index(typeid(T)), std::move(service));
    _serviceOrder.push_back({std::type_index(typeid(T)), slot});
    if (slot >= _bySlot.size()) _bySlot.resize(slot + 1, nullptr);
    _bySlot[slot] = &ref;
    return ref;
  }
  template <class T>
  T* Find() {
    const size_t slot = ServiceSlotOf<T>();
    return slot < _bySlot.size() ? static_cast<T*>(_bySlot[slot]) : nullptr;
  }

  // Application pause (page hidden, app sent to background): hooks run, and while paused Tick
  // advances nothing; on resume the first frame's time step is clamped.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  // Misuse this engine has reported (engine/core/Validation.h), per code.
  MisuseReports& Misuses() { return _misuses; }

 private:
  void RunPhase(Phase phase);

  struct PhaseEntry {
    int id = 0;
    int order = 0;
    bool removed = false;
    std::function<void()> callback;
  };
  void InsertPhase(Phase phase, PhaseEntry entry);
  Time::State _time;
  Scheduler* _scheduler = nullptr;  // a service, made first so that it goes last
  std::unique_ptr<World> _world;
  std::array<std::vector<PhaseEntry>, kPhaseCount> _phases;  // each sorted by order, then id
  std::vector<std::pair<Phase, PhaseEntry>> _addedWhileRunning;
  int _runningPhase = -1;
  int _nextPhaseId = 1;
  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlotOf() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  struct ServiceEntry {
    std::type_index type;
    size_t slot;
  };
  std::map<std::type_index, std::unique_ptr<Service>> _services;
  std::vector<ServiceEntry> _serviceOrder;
  std::vector<Service*> _bySlot;  // by ServiceSlotOf<T>(); nullptr: none yet
  MisuseReports _misuses;
  bool _paused = false;
  bool _resumed = false;
  Engine* _previous = nullptr;
};

// Shorthands for the running engine's world.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(Object* object);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindFirstObjectByType() {
  return Engine::Current().GetWorld().FindFirstObjectByType<T>();
}

}  // namespace engine
