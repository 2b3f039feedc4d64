// RoutineService: running routines in a slot pool, stepped once per frame phase by slot.
#include "engine/task/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

RoutineService::RoutineService(Engine& engine) : _engine(engine) {
  _phaseId = engine.AddPhase(Phase::Frame, PhaseOrder::kRoutines, [this] { Step(); });
}

RoutineService::~RoutineService() {
  _engine.RemovePhase(_phaseId);
  _entries.ForEach([](RoutineHandle, Entry& e) {
    if (e.running && e.frame) e.frame.destroy();
  });
}

// A disabled owner ends its routines at the next Step rather than pausing them.
bool RoutineService::OwnerCanRun(const Entry& e) const {
  Component* c = e.owner.Get();
  return c && !c->IsDestroyPending() && c->IsActiveAndEnabled();
}

void RoutineService::Schedule(Entry& e) {
  const auto& time = _engine.GetTime();
  auto& p = e.frame.promise();
  // At least one frame passes between steps. A 0.5 second wait made in frame 100 at time 10.0
  // gives dueFrame 101 and dueTime 10.5.
  e.dueFrame = time.frameCount + 1;
  e.dueTime = p.wait == Routine::Wait::Seconds ? time.time + p.seconds : 0;
}

RoutineHandle RoutineService::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  Entry entry;
  entry.frame = frame;
  entry.owner = &owner;
  entry.running = true;
  const RoutineHandle handle = _entries.Create(std::move(entry));
  ++_running;
  Resume(handle);  // the first step runs now
  Entry* e = _entries.Find(handle);  // the first step may have stopped it, or started others
  if (!e || !e->running) return handle;
  if (e->frame.done()) {
    End(handle);
  } else {
    Schedule(*e);
  }
  return handle;
}

void RoutineService::Resume(RoutineHandle handle) {
  Entry* e = _entries.Find(handle);
  e->resuming = true;
  Routine::Handle frame = e->frame;
  frame.resume();
  e = _entries.Find(handle);  // the step may have started routines (the pool may have grown)
  e->resuming = false;
  if (!e->running) {  // stopped from inside its own step: the frame goes now, then the slot
    _entries.Destroy(handle);
    frame.destroy();
  }
}

void RoutineService::End(RoutineHandle handle) {
  Entry* e = _entries.Find(handle);
  if (!e || !e->running) return;
  e->running = false;
  --_running;
  e->owner.Reset();
  if (e->resuming) return;  // a frame cannot be destroyed while it runs: Resume ends it after its step
  Routine::Handle frame = e->frame;
  _entries.Destroy(handle);  // every handle to it stays invalid for good
  if (frame) frame.destroy();
}

void RoutineService::Stop(RoutineHandle h) { End(h); }

void RoutineService::StopAll(Component& owner) {
  for (uint32_t i = _entries.Begin(); i < _entries.End(); ++i)
    if (const Entry* e = _entries.At(i); e && e->running && e->owner.Get() == &owner) End(_entries.HandleAt(i));
}

bool RoutineService::IsRunning(RoutineHandle h) const {
  const Entry* e = _entries.Find(h);
  return e && e->running;
}

void RoutineService::Step() {
  const auto& time = _engine.GetTime();
  // Routines started during this walk wait for the next frame (ForEach leaves them out).
  _entries.ForEach([&](RoutineHandle h, Entry& e) {
    if (!e.running) return;
    if (!OwnerCanRun(e)) {
      End(h);
      return;
    }
    if (time.frameCount < e.dueFrame) return;
    if (e.frame.promise().wait == Routine::Wait::Seconds && time.time + 1e-9 < e.dueTime) return;
    Resume(h);  // `e` may move from here on
    Entry* after = _entries.Find(h);
    if (!after || !after->running) return;  // stopped from inside
    if (after->frame.done())
      End(h);
    else
      Schedule(*after);
  });
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return Engine::Current().Of<RoutineService>().Start(owner, std::move(routine));
}
void StopRoutine(RoutineHandle handle) {
  if (Engine* e = Engine::CurrentOrNull()) e->Of<RoutineService>().Stop(handle);
}
void StopAllRoutines(Component& owner) {
  if (Engine* e = Engine::CurrentOrNull()) e->Of<RoutineService>().StopAll(owner);
}

}  // namespace engine
