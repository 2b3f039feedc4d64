// Vector helpers (see Vector.h).
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

namespace {
// An axis perpendicular to `dir` (unit): +Y projected off `dir`, or +X when `dir` is vertical.
glm::vec3 PerpendicularAxis(const glm::vec3& dir) {
  glm::vec3 axis = glm::vec3(0, 1, 0) - dir * dir.y;
  if (glm::dot(axis, axis) < 1e-12f) axis = glm::vec3(1, 0, 0) - dir * dir.x;
  return glm::normalize(axis);
}
}  // namespace

glm::vec3 Normalized(const glm::vec3& v) {
  const float len = glm::length(v);
  // The cutoff is the square root of kVectorEqualitySqr, so this agrees with IsZero on what has no
  // direction.
  return len > 1e-5f ? v / len : glm::vec3(0.0f);
}
glm::vec2 Normalized(const glm::vec2& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : glm::vec2(0.0f);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
  const glm::vec3 d = target - current;
  const float sqr = glm::dot(d, d);
  // A negative delta never counts as arrival and moves away: at distance 5, a delta of -2 ends 7
  // from the target. The zero test still has to come first, since the step below divides by the
  // distance.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sqr) * maxDistanceDelta;
}
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistanceDelta) {
  const glm::vec2 d = target - current;
  const float sqr = glm::dot(d, d);
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadiansDelta,
                        float maxMagnitudeDelta) {
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  // Must precede the divisions by length below, which need a usable direction on both sides.
  if (IsZero(current) || IsZero(target)) return MoveTowards(current, target, maxMagnitudeDelta);

  const glm::vec3 from = current / currentLength;
  const glm::vec3 to = target / targetLength;
  // Rounding can push the dot product of unit vectors slightly past 1, where acos returns NaN.
  const float cosAngle = Clamp(glm::dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  // Length is stepped apart from direction, so it changes even when the angle is already reached.
  const float length = engine::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
  if (angle <= maxRadiansDelta) return to * length;

  // Unit vector in the plane of the two, perpendicular to `from`, on the side of `to`.
  glm::vec3 side = to - from * cosAngle;
  // Parallel or opposite vectors span no plane, so the turn goes about a chosen perpendicular axis
  // instead.
  if (glm::dot(side, side) < 1e-12f) {
    side = glm::cross(PerpendicularAxis(from), from);
  } else {
    side = glm::normalize(side);
  }
  // Turning away (negative delta) stops once the vectors are opposite.
  const float step = std::max(maxRadiansDelta, angle - kPi);
  // With an angle of 3.0 and a delta of -1, step is limited to about -0.14, leaving dir half a
  // turn from `to`.
  const glm::vec3 dir = from * std::cos(step) + side * std::sin(step);
  return glm::normalize(dir) * length;
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  const float c = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(c) * kRadToDeg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  const float unsignedAngle = Angle(from, to);
  // The axis only decides the sign; the size stays the full angle between the vectors. Parallel
  // and opposite vectors have a zero cross product and so stay positive.
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
  const float sqr = glm::dot(v, v);
  // A zero vector never passes this test, so the division is not reached with a zero length.
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
  const float sqr = glm::dot(onNormal, onNormal);
  if (sqr < 1e-15f) return glm::vec3(0.0f);
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives 6
  // / 4 = 1.5, hence (3, 0, 0).
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
  // With a near-zero normal Project returns zero, so v comes back unchanged.
  return v - Project(v, planeNormal);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace engine
