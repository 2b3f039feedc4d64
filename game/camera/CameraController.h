// CameraController: the scene's camera director. It configures the battle, battle-lose and start
// virtual cameras from the general tuning data, shows a camera by raising its priority above the
// others, sets follow and look-at targets, and tweens the main camera's offsets when the player's
// level changes. When to switch is decided by its callers. Scene-bound by default.
#pragma once

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/VeskSingletonBehaviour.h"

namespace engine {
class TypeRegistry;
}

class CameraController : public VeskSingletonBehaviour<CameraController> {
 public:
  // Priority an absent camera counts as when the next one is raised.
  static constexpr int kNoCameraPriority = 10000;

  CameraController() { IsDontDestroy = false; }

  void Init(const glm::vec3& battleFollowOffset, const glm::vec3& battleTrackedObjectOffset, float battleFov,
            float battleLoseAngle, float battleLosePositionY, const glm::vec3& startFollowOffset,
            const glm::vec3& startTrackedObjectOffset, float startFov);

  void SetStartFollowingTarget(engine::Transform* targetTransform);
  void SetMainFollowingTarget(engine::Transform* targetTransform);

  // Moves the main camera's follow and tracked-object offsets to the given values: with motion as
  // a tween (duration and easing from GeneralData) that starts from where the offsets are now, or
  // at once. A running distance tween is killed first, without completing.
  void UpdateCameraDistanceRatio(const glm::vec3& followOffset, const glm::vec3& trackedObjectOffset,
                                 bool withMotion);

  void SwitchToMainCamera() { MaximizePriority(_mainVirtualCamera.Get()); }
  void SwitchToBattleCamera() { MaximizePriority(_battleVirtualCamera.Get()); }
  void SwitchToBattleLoseCamera() { MaximizePriority(_battleLoseVirtualCamera.Get()); }
  void SwitchToStartCamera() { MaximizePriority(_startVirtualCamera.Get()); }
  // Gives `nextCamera` one more than the higher of the last raised camera and the brain's shown
  // camera (an absent one counts as 10000) and remembers it as the active one.
  void MaximizePriority(engine::VirtualCamera* nextCamera);

  engine::VirtualCamera* ActiveVirtualCamera() const { return _activeVirtualCamera.Get(); }
  engine::TweenHandle MoveTween() const { return _moveTween; }
  engine::VirtualCamera* MainVirtualCamera() const { return _mainVirtualCamera.Get(); }
  engine::VirtualCamera* BattleVirtualCamera() const { return _battleVirtualCamera.Get(); }
  engine::VirtualCamera* BattleLoseVirtualCamera() const { return _battleLoseVirtualCamera.Get(); }
  engine::VirtualCamera* StartVirtualCamera() const { return _startVirtualCamera.Get(); }

  // Set-up from code (scenes set these from their file).
  void SetCameras(engine::Camera* mainCamera, engine::VirtualCamera* main, engine::VirtualCamera* battle,
                  engine::VirtualCamera* battleLose, engine::VirtualCamera* start);

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_mainCamera", &CameraController::_mainCamera);
    d.Field("_mainVirtualCamera", &CameraController::_mainVirtualCamera);
    d.Field("_battleVirtualCamera", &CameraController::_battleVirtualCamera);
    d.Field("_battleLoseVirtualCamera", &CameraController::_battleLoseVirtualCamera);
    d.Field("_startVirtualCamera", &CameraController::_startVirtualCamera);
  }

 private:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::VirtualCamera> _mainVirtualCamera;
  engine::Ref<engine::VirtualCamera> _battleVirtualCamera;
  engine::Ref<engine::VirtualCamera> _battleLoseVirtualCamera;
  engine::Ref<engine::VirtualCamera> _startVirtualCamera;
  // A virtual camera holds its own follow offset (body) and tracked-object offset (aim), so the
  // brain is the one component looked up in Init.
  engine::Ref<engine::CameraBrain> _brain;
  engine::Ref<engine::VirtualCamera> _activeVirtualCamera;
  engine::TweenHandle _moveTween;
};

// Registers CameraController ("CameraController").
void RegisterCameraControllerTypes(engine::TypeRegistry& registry);
