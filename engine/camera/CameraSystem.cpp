// CameraSystem: registry of virtual cameras and brains, and the late-phase brain update.
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"

namespace engine {

CameraSystem::CameraSystem(Engine& engine) : _engine(engine) {
  _phaseId = _engine.AddPhase(Phase::Late, PhaseOrder::kCameraBrains, [this] { UpdateBrains(Time::DeltaTime()); });
}

CameraSystem::~CameraSystem() { _engine.RemovePhase(_phaseId); }

// Returns nullptr when no camera is live. With priorities 10, 20 and 20 activated in that order,
// the third wins: it ties with the second but has the larger activation number.
VirtualCamera* CameraSystem::HighestLive() const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : _cameras) {
    VirtualCamera* c = ref.Get();
    if (!c || !c->IsLive()) continue;
    if (!best || c->Priority() > best->Priority() ||
        (c->Priority() == best->Priority() && c->ActivationOrder() > best->ActivationOrder()))
      best = c;
  }
  return best;
}

std::vector<VirtualCamera*> CameraSystem::LiveCameras() const {
  std::vector<VirtualCamera*> out;
  for (const Ref<VirtualCamera>& ref : _cameras)
    if (VirtualCamera* c = ref.Get(); c && c->IsLive()) out.push_back(c);
  return out;
}

// The number is renewed even for a camera already listed, so registering again moves it ahead of
// its equals without adding a second entry.
void CameraSystem::Register(VirtualCamera& camera) {
  camera._activationOrder = _nextActivation++;
  for (const Ref<VirtualCamera>& ref : _cameras)
    if (ref.Get() == &camera) return;
  _cameras.emplace_back(&camera);
}

void CameraSystem::Unregister(VirtualCamera& camera) {
  // Entries whose camera no longer exists are swept out on the same pass.
  std::erase_if(_cameras, [&](const Ref<VirtualCamera>& r) { return !r || r.Get() == &camera; });
}

void CameraSystem::Register(CameraBrain& brain) {
  for (const Ref<CameraBrain>& ref : _brains)
    if (ref.Get() == &brain) return;
  _brains.emplace_back(&brain);
}

// Removes the brain and any expired references, as for virtual cameras.
void CameraSystem::Unregister(CameraBrain& brain) {
  std::erase_if(_brains, [&](const Ref<CameraBrain>& r) { return !r || r.Get() == &brain; });
}

void CameraSystem::UpdateBrains(float deltaTime) {
  // A copy: a brain's update may not change the list, but keep the walk safe anyway. The copy's
  // storage is kept from frame to frame (a walk inside a walk makes its own).
  std::vector<Ref<CameraBrain>> local;
  std::vector<Ref<CameraBrain>>& brains = _walking ? local : _walk;
  const bool outer = !_walking;
  _walking = true;
  brains.assign(_brains.begin(), _brains.end());
  for (const Ref<CameraBrain>& ref : brains)
    if (CameraBrain* b = ref.Get(); b && b->IsActiveAndEnabled()) b->UpdateBrain(deltaTime);
  brains.clear();
  if (outer) _walking = false;
}

}  // namespace engine
