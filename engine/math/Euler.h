// Euler angles in degrees <-> quaternions, in the engine's order: rotate about Z, then X, then Y
// (so q = Y * X * Z). Left-handed, +Y up, +Z forward.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees);
// Angles in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& q);
// Rotation of `angleDegrees` about `axis` in the engine's (left-handed) sense.
glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis);

}  // namespace engine
