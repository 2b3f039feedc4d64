// Rotation helpers (see Rotation.h).
#include "engine/math/Rotation.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (IsZero(forward)) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = glm::normalize(forward);
  // Left-handed: right = up x forward (with +Y up and +Z forward, right is +X).
  glm::vec3 right = glm::cross(up, f);
  if (glm::dot(right, right) < 1e-12f) return FromToRotation(glm::vec3(0, 0, 1), f);
  right = glm::normalize(right);
  const glm::vec3 trueUp = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  if (IsZero(from) || IsZero(to)) return glm::quat(1, 0, 0, 0);
  const glm::vec3 a = glm::normalize(from);
  const glm::vec3 b = glm::normalize(to);
  const float c = glm::dot(a, b);
  if (c < -0.999999f) {
    // Opposite: half a turn about any perpendicular axis (+Y for horizontal vectors).
    glm::vec3 axis = glm::vec3(0, 1, 0) - a * a.y;
    if (glm::dot(axis, axis) < 1e-12f) axis = glm::vec3(1, 0, 0) - a * a.x;
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0f + c, axis.x, axis.y, axis.z));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  if (d > 1.0f - 1e-6f) return 0.0f;
  return 2.0f * std::acos(Clamp(d, 0.0f, 1.0f)) * kRadToDeg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  const float t = std::min(1.0f, maxDegreesDelta / angle);
  return glm::normalize(glm::slerp(from, to, t));  // glm's slerp takes the short way
}

bool Approximately(const glm::quat& a, const glm::quat& b) {
  return std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-6f;
}

}  // namespace engine
