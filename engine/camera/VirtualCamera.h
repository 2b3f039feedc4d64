// VirtualCamera: a camera placement the brain can show. It follows a target at a world-space offset
// and aims at a second target plus an offset, with its own field of view and roll (Dutch tilt).
// Without a follow target it stays at its own position; without a look-at target it keeps its own
// rotation. The live one (active and enabled) of highest priority is shown.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }

  Transform* Follow() const { return _follow.Get(); }
  void SetFollow(Transform* target) { _follow = target; }
  Transform* LookAt() const { return _lookAt.Get(); }
  void SetLookAt(Transform* target) { _lookAt = target; }

  // Where the camera sits relative to the follow target, in world axes.
  glm::vec3 FollowOffset() const { return _followOffset; }
  void SetFollowOffset(const glm::vec3& offset) { _followOffset = offset; }
  // Added to the look-at target's position to give the aim point.
  glm::vec3 TrackedObjectOffset() const { return _trackedObjectOffset; }
  void SetTrackedObjectOffset(const glm::vec3& offset) { _trackedObjectOffset = offset; }

  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // Roll about the viewing direction, degrees.
  float Dutch() const { return _dutch; }
  void SetDutch(float degrees) { _dutch = degrees; }

  bool IsLive() const { return IsActiveAndEnabled(); }
  // Order of the latest activation among all virtual cameras (later is larger); breaks priority ties.
  uint64_t ActivationOrder() const { return _activationOrder; }

  // What this camera shows now, from its targets' current positions.
  CameraState State() const;

  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("priority", &VirtualCamera::_priority);
    d.Field("follow", &VirtualCamera::_follow);
    d.Field("lookAt", &VirtualCamera::_lookAt);
    d.Field("followOffset", &VirtualCamera::_followOffset);
    d.Field("trackedObjectOffset", &VirtualCamera::_trackedObjectOffset);
    d.Field("fieldOfView", &VirtualCamera::_fieldOfView);
    d.Field("dutch", &VirtualCamera::_dutch);
  }

 private:
  friend class CameraSystem;
  int _priority = 10;
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  glm::vec3 _followOffset{0.0f, 0.0f, -10.0f};
  glm::vec3 _trackedObjectOffset{0.0f};
  float _fieldOfView = 60.0f;
  float _dutch = 0.0f;
  uint64_t _activationOrder = 0;
};

}  // namespace engine
