// CameraSystem: the engine service that knows every enabled virtual camera and camera brain, and in
// the late phase of each frame (after the components' late updates, so targets have moved) lets
// each brain place its camera.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;
class CameraBrain;

class CameraSystem : public Service {
 public:
  explicit CameraSystem(Engine& engine);
  ~CameraSystem() override;

  // The live virtual camera of highest priority; on equal priority the one activated last.
  VirtualCamera* HighestLive() const;
  std::vector<VirtualCamera*> LiveCameras() const;

  // Called by the components as they are enabled and disabled.
  void Register(VirtualCamera& camera);
  void Unregister(VirtualCamera& camera);
  void Register(CameraBrain& brain);
  void Unregister(CameraBrain& brain);

  // Runs every enabled brain once (the late phase does this each frame).
  void UpdateBrains(float deltaTime);

 private:
  Engine& _engine;
  int _phaseId = 0;
  uint64_t _nextActivation = 1;
  std::vector<Ref<VirtualCamera>> _cameras;
  std::vector<Ref<CameraBrain>> _brains;
  std::vector<Ref<CameraBrain>> _walk;  // UpdateBrains' copy of _brains, storage kept
  bool _walking = false;
};

}  // namespace engine
