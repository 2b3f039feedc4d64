// CameraState: the pose and lens a camera shows (world position, rotation, vertical field of view),
// and the blend between two of them that the camera brain uses.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // degrees, vertical

  // Position and field of view straight, rotation along the shorter arc; t is not clamped.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
