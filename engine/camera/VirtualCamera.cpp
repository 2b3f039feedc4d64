// VirtualCamera: pose from follow and look-at targets; registration with the camera system.
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine {

// Builds the pose afresh from the targets on each call, so the brain, which asks every frame,
// tracks moving targets, while enabling and disabling keep the camera in the list the brain picks
// from.
CameraState VirtualCamera::State() const {
  const Transform& own = GetTransform();
  CameraState s;
  s.fieldOfView = _fieldOfView;
  const Transform* follow = _follow.Get();
  s.position = follow ? follow->Position() + _followOffset : own.Position();
  s.rotation = own.Rotation();
  if (const Transform* lookAt = _lookAt.Get()) {
    // Measured from the followed position, so that must be set first: with both targets at the
    // origin and default offsets, aim is (0, 0, 10).
    const glm::vec3 aim = lookAt->Position() + _trackedObjectOffset - s.position;
    // A zero aim has no direction, so the camera's own rotation stays.
    if (!IsZero(aim)) s.rotation = LookRotation(aim, glm::vec3(0, 1, 0));
  }
  // Multiplied on the right, the roll turns about the camera's own Z and leaves the aim unchanged.
  if (_dutch != 0.0f) s.rotation = s.rotation * AngleAxis(_dutch, glm::vec3(0, 0, 1));
  return s;
}

// Each enabling takes a new activation number, so a re-enabled camera wins priority ties.
void VirtualCamera::OnEnable() { Engine::Current().Of<CameraSystem>().Register(*this); }

void VirtualCamera::OnDisable() {
  // With no current engine or camera system there is nothing to leave.
  if (Engine* e = Engine::CurrentOrNull())
    if (CameraSystem* system = e->Find<CameraSystem>()) system->Unregister(*this);
}

}  // namespace engine
