// World-space collision shapes (box, sphere, capsule) and the geometric queries the physics world
// runs on them: bounds, overlap, contact (push-out normal and depth) and ray casts. Pure functions;
// colliders turn their authored fields into these shapes, the world decides which pairs to test.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
};

enum class ShapeType { Box, Sphere, Capsule };

struct Shape {
  ShapeType type = ShapeType::Sphere;
  glm::vec3 center{0.0f};       // box and sphere centre; capsule midpoint
  glm::mat3 axes{1.0f};         // box orientation (columns are its unit local axes)
  bool aligned = true;          // box: axes are exactly the world axes
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere and capsule
  glm::vec3 a{0.0f}, b{0.0f};   // capsule core segment

  static Shape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
  static Shape Sphere(const glm::vec3& center, float radius);
  static Shape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
};

// Inline, as are the round shapes' makers: a collider's pose update builds a shape and its bounds
// every time it moves, and passing them through calls stores and reloads them.
inline Shape Shape::Sphere(const glm::vec3& center, float radius) {
  Shape s;
  s.type = ShapeType::Sphere;
  s.center = s.a = s.b = center;
  s.radius = std::fabs(radius);
  return s;
}

inline Shape Shape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
  Shape s;
  s.type = ShapeType::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::fabs(radius);
  return s;
}

inline Aabb BoundsOf(const Shape& s) {
  if (s.type == ShapeType::Box) {
    glm::vec3 extent(0.0f);
    for (int i = 0; i < 3; ++i) extent += glm::abs(s.axes[i]) * s.halfExtents[i];
    return {s.center - extent, s.center + extent};
  }
  const glm::vec3 r(s.radius);
  return {glm::min(s.a, s.b) - r, glm::max(s.a, s.b) + r};
}

// True when the shapes interpenetrate by more than a hair; shapes that only touch do not overlap.
bool Overlap(const Shape& s, const Shape& t);

// How far and along which unit normal `s` must move to leave `t` (the normal points away from `t`).
// False when they are apart by more than `tolerance`; a touching pair reports depth <= 0.
struct Contact {
  glm::vec3 normal{0, 1, 0};
  float depth = 0.0f;
};
bool ComputeContact(const Shape& s, const Shape& t, float tolerance, Contact& out);

// First hit of the ray origin + dir * d (dir unit length) for 0 <= d <= maxDistance. A ray that
// starts inside the shape does not hit it.
struct RayHit {
  float distance = 0.0f;
  glm::vec3 normal{0, 1, 0};
};
bool RayCast(const Shape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance, RayHit& out);

// Building blocks, exposed for the tests.
glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
// Closest points of two segments: returns the squared distance, c1 on the first, c2 on the second.
float ClosestPointsSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                            glm::vec3& c1, glm::vec3& c2);
glm::vec3 ClosestPointOnBox(const Shape& box, const glm::vec3& p);
// Closest points of segment a-b and a box (exact): returns the squared distance (0 when the segment
// reaches into the box), onSegment and onBox the two points.
float ClosestPointsSegmentBox(const glm::vec3& a, const glm::vec3& b, const Shape& box, glm::vec3& onSegment,
                              glm::vec3& onBox);

}  // namespace engine
