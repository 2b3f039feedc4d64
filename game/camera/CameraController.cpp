// Camera set-up, priority switching and the level-distance tween.
#include "game/camera/CameraController.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Parameter.h"

// Sets up four virtual cameras, chooses among them by priority and moves the main one when its
// offsets change. SetCameras has to precede Init, because Init configures whatever cameras are
// stored and takes the brain from the main camera; MaximizePriority then relies on that brain. A
// missing camera is skipped rather than treated as an error.
void CameraController::SetCameras(engine::Camera* mainCamera, engine::VirtualCamera* main,
                                  engine::VirtualCamera* battle, engine::VirtualCamera* battleLose,
                                  engine::VirtualCamera* start) {
  _mainCamera = mainCamera;
  _mainVirtualCamera = main;
  _battleVirtualCamera = battle;
  _battleLoseVirtualCamera = battleLose;
  _startVirtualCamera = start;
}

void CameraController::Init(const glm::vec3& battleFollowOffset, const glm::vec3& battleTrackedObjectOffset,
                            float battleFov, float battleLoseAngle, float battleLosePositionY,
                            const glm::vec3& startFollowOffset, const glm::vec3& startTrackedObjectOffset,
                            float startFov) {
  engine::Camera* camera = _mainCamera.Get();
  // Without a main camera or a brain on it, MaximizePriority later uses kNoCameraPriority for the
  // camera shown.
  _brain = camera ? camera->GetComponent<engine::CameraBrain>() : nullptr;
  _activeVirtualCamera = _brain ? _brain->ActiveVirtualCamera() : nullptr;

  if (engine::VirtualCamera* battle = _battleVirtualCamera.Get()) {
    battle->SetFollowOffset(battleFollowOffset);
    battle->SetTrackedObjectOffset(battleTrackedObjectOffset);
    battle->SetFieldOfView(battleFov);
  }
  if (engine::VirtualCamera* lose = _battleLoseVirtualCamera.Get()) {
    // The lose view reuses the battle offsets with both heights replaced: a follow offset of (0,
    // 5, -8) and a battleLosePositionY of 2 give (0, 2, -8).
    glm::vec3 follow = battleFollowOffset;
    follow.y = battleLosePositionY;
    glm::vec3 tracked = battleTrackedObjectOffset;
    tracked.y = battleLosePositionY;
    lose->SetFollowOffset(follow);
    lose->SetTrackedObjectOffset(tracked);
    lose->SetDutch(battleLoseAngle);
    lose->SetFieldOfView(battleFov);
  }
  if (engine::VirtualCamera* start = _startVirtualCamera.Get()) {
    start->SetFollowOffset(startFollowOffset);
    start->SetTrackedObjectOffset(startTrackedObjectOffset);
    start->SetFieldOfView(startFov);
  }
}

void CameraController::SetStartFollowingTarget(engine::Transform* targetTransform) {
  if (engine::VirtualCamera* start = _startVirtualCamera.Get()) {
    start->SetFollow(targetTransform);
    start->SetLookAt(targetTransform);
  }
}

void CameraController::SetMainFollowingTarget(engine::Transform* targetTransform) {
  for (engine::VirtualCamera* camera :
       {_mainVirtualCamera.Get(), _battleVirtualCamera.Get(), _battleLoseVirtualCamera.Get()}) {
    if (camera == nullptr) continue;
    camera->SetFollow(targetTransform);
    camera->SetLookAt(targetTransform);
  }
}

// Raises nextCamera above both the camera chosen here last and the one the brain reports, which
// can differ. With priorities 10 and 12 it gets 13. The other cameras keep theirs, so the values
// climb as switches repeat.
void CameraController::MaximizePriority(engine::VirtualCamera* nextCamera) {
  if (nextCamera == nullptr) return;
  engine::VirtualCamera* active = _activeVirtualCamera.Get();
  engine::VirtualCamera* shown = _brain ? _brain->ActiveVirtualCamera() : nullptr;
  const int a = active ? active->Priority() : kNoCameraPriority;
  const int b = shown ? shown->Priority() : kNoCameraPriority;
  nextCamera->SetPriority(std::max(a, b) + 1);
  _activeVirtualCamera = nextCamera;
}

void CameraController::UpdateCameraDistanceRatio(const glm::vec3& followOffset, const glm::vec3& trackedObjectOffset,
                                                 bool withMotion) {
  // Stopped first, even if no main camera is found below, so an older motion cannot keep writing
  // over the new offsets.
  if (_moveTween.IsActive()) _moveTween.Kill(false);
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  // Missing tuning data gives a zero duration and, further down, an unset ease.
  const float duration = general ? general->PlayerMuscleRateCameraMoveDuration : 0.0f;
  engine::VirtualCamera* main = _mainVirtualCamera.Get();
  if (main == nullptr) return;

  if (!withMotion) {
    main->SetFollowOffset(followOffset);
    main->SetTrackedObjectOffset(trackedObjectOffset);
    return;
  }
  const engine::Ease ease = general ? general->PlayerMuscleRateCameraMoveEase : engine::Ease::Unset;
  // The closures hold a Ref and test it at each use instead of keeping the raw pointer, because
  // the camera may be gone while a tween still runs.
  engine::Ref<engine::VirtualCamera> camera(main);
  engine::TweenHandle follow = engine::TweenTo(
      [camera] { return camera ? camera->FollowOffset() : glm::vec3(0.0f); },
      [camera](const glm::vec3& v) {
        if (camera) camera->SetFollowOffset(v);
      },
      followOffset, duration);
  follow.SetEase(ease).SetLink(GetGameObject());
  engine::TweenHandle tracked = engine::TweenTo(
      [camera] { return camera ? camera->TrackedObjectOffset() : glm::vec3(0.0f); },
      [camera](const glm::vec3& v) {
        if (camera) camera->SetTrackedObjectOffset(v);
      },
      trackedObjectOffset, duration);
  tracked.SetEase(ease).SetLink(GetGameObject());
  // Both tweens share one duration and ease and are joined so that the offsets move together; the
  // sequence itself is linear so that no second ease is laid over theirs. Keeping the sequence in
  // _moveTween lets the next call stop both.
  _moveTween = engine::CreateSequence();
  _moveTween.Append(follow).Join(tracked).SetEase(engine::Ease::Linear).SetLink(GetGameObject());
}

void RegisterCameraControllerTypes(engine::TypeRegistry& registry) {
  registry.Component<CameraController>("CameraController");
}
