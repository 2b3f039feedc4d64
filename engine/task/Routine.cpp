// RoutineService: one list of running routines, stepped once per frame phase in start order.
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
  for (auto& e : _entries)
    if (e.running && e.frame) e.frame.destroy();
}

bool RoutineService::OwnerCanRun(const Entry& e) const {
  Component* c = e.owner.Get();
  return c && !c->IsDestroyPending() && c->IsActiveAndEnabled();
}

void RoutineService::Schedule(Entry& e) {
  const auto& time = _engine.GetTime();
  auto& p = e.frame.promise();
  e.dueFrame = time.frameCount + 1;
  e.dueTime = p.wait == Routine::Wait::Seconds ? time.time + p.seconds : 0;
}

RoutineHandle RoutineService::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  size_t slot = 0;
  while (slot < _entries.size() && (_entries[slot].running || _entries[slot].resuming)) ++slot;
  if (slot == _entries.size()) _entries.push_back({});
  Entry& e = _entries[slot];
  e.frame = frame;
  e.owner = &owner;
  e.running = true;
  const RoutineHandle handle{static_cast<uint32_t>(slot + 1), e.generation};
  Resume(static_cast<uint32_t>(slot));  // the first step runs now
  Entry& again = _entries[slot];  // the first step may have started other routines
  if (!again.running || again.generation != handle.generation) return handle;
  if (again.frame.done()) {
    End(static_cast<uint32_t>(slot));
  } else {
    Schedule(again);
  }
  return handle;
}

void RoutineService::Resume(uint32_t slot) {
  _entries[slot].resuming = true;
  Routine::Handle frame = _entries[slot].frame;
  frame.resume();
  Entry& e = _entries[slot];  // the step may have started routines (the list may have grown)
  e.resuming = false;
  if (e.destroyAfterStep) {
    e.destroyAfterStep = false;
    e.frame = {};
    frame.destroy();
  }
}

void RoutineService::End(uint32_t slot) {
  Entry& e = _entries[slot];
  if (!e.running) return;
  e.running = false;
  e.owner.Reset();
  ++e.generation;
  if (e.resuming) {  // a frame cannot be destroyed while it runs: after its step
    e.destroyAfterStep = true;
    return;
  }
  auto frame = std::exchange(e.frame, {});
  if (frame) frame.destroy();
}

void RoutineService::Stop(RoutineHandle h) {
  if (IsRunning(h)) End(h.index - 1);
}

void RoutineService::StopAll(Component& owner) {
  for (uint32_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].running && _entries[i].owner.Get() == &owner) End(i);
}

bool RoutineService::IsRunning(RoutineHandle h) const {
  if (h.index == 0 || h.index > _entries.size()) return false;
  const Entry& e = _entries[h.index - 1];
  return e.running && e.generation == h.generation;
}

size_t RoutineService::RunningCount() const {
  return std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.running; });
}

void RoutineService::Step() {
  const auto& time = _engine.GetTime();
  const size_t count = _entries.size();  // routines started during this walk wait for the next frame
  for (uint32_t i = 0; i < count; ++i) {
    if (!_entries[i].running) continue;
    if (!OwnerCanRun(_entries[i])) {
      End(i);
      continue;
    }
    Entry& e = _entries[i];
    if (time.frameCount < e.dueFrame) continue;
    if (e.frame.promise().wait == Routine::Wait::Seconds && time.time + 1e-9 < e.dueTime) continue;
    const uint32_t generation = e.generation;
    Resume(i);
    Entry& after = _entries[i];
    if (!after.running || after.generation != generation) continue;  // stopped from inside
    if (after.frame.done())
      End(i);
    else
      Schedule(after);
  }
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
