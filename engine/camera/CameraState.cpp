// CameraState: interpolation of camera poses.
#include "engine/camera/CameraState.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState out;
  out.position = a.position + (b.position - a.position) * t;
  glm::quat to = b.rotation;
  if (glm::dot(a.rotation, to) < 0.0f) to = -to;  // same rotation, shorter way
  out.rotation = glm::normalize(glm::slerp(a.rotation, to, t));
  out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
  return out;
}

}  // namespace engine
