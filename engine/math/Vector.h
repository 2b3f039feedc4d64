// Vector helpers with the game's semantics on top of glm: equality within a squared distance of
// 1e-10, stepping and rotating toward a target vector, angles and projections.
#pragma once

#include <glm/glm.hpp>

namespace engine {

// Threshold on the squared length of the difference below which two vectors count as equal.
inline constexpr float kVectorEqualitySqr = 1e-10f;

template <glm::length_t N>
bool VecEquals(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  const glm::vec<N, float> d = a - b;
  return glm::dot(d, d) < kVectorEqualitySqr;
}
inline bool Approximately(const glm::vec2& a, const glm::vec2& b) { return VecEquals(a, b); }
inline bool Approximately(const glm::vec3& a, const glm::vec3& b) { return VecEquals(a, b); }
inline bool Approximately(const glm::vec4& a, const glm::vec4& b) { return VecEquals(a, b); }

// True when the squared length is below the equality threshold ("zero input").
template <glm::length_t N>
bool IsZero(const glm::vec<N, float>& v) {
  return glm::dot(v, v) < kVectorEqualitySqr;
}

template <glm::length_t N>
float SqrMagnitude(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}

// The vector scaled to unit length, or zero when it is too short to have a direction.
glm::vec3 Normalized(const glm::vec3& v);
glm::vec2 Normalized(const glm::vec2& v);

// Moves `current` in a straight line toward `target` by at most `maxDistanceDelta`.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistanceDelta);

// Turns `current` toward `target` in the plane of the two by at most `maxRadiansDelta`, and moves
// its length toward the target's by at most `maxMagnitudeDelta`. Opposite vectors turn about a
// perpendicular axis (+Y for horizontal vectors). With a zero vector on either side it moves in a
// straight line like MoveTowards. A negative angle turns away until the vectors are opposite.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadiansDelta,
                        float maxMagnitudeDelta);

// Unsigned angle between two vectors in degrees (0 when either is zero).
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle in degrees from `from` to `to`, signed by the turn about `axis` (left-handed: positive
// about +Y turns +Z toward +X).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// The vector with its length limited to `maxLength`.
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);

// Component-wise clamped interpolation.
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);

}  // namespace engine
