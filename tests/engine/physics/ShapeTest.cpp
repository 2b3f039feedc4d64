// Geometry of world-space shapes: which pairs overlap (touching does not), contact normals and
// depths used by the character mover, and ray hits.
#include <gtest/gtest.h>

#include "engine/math/Euler.h"
#include "engine/physics/Shape.h"

namespace {

using engine::Shape;

// Runs tables of hand-placed boxes, spheres and capsules through the overlap, contact, ray and
// bounds functions, all in world space without a physics world. Two builders cover the common
// shapes, an axis-aligned unit box and an upright capsule placed by its lowest point, so expected
// gaps and depths can be worked out from faces at 0.5. Results are compared by tolerance where
// they are distances or normals and exactly where they are yes or no.
const glm::quat kIdentity(1, 0, 0, 0);

// The size is passed as half extents, so 0.5 gives faces at 0.5 either side of the centre.
Shape UnitBox(const glm::vec3& c) { return Shape::Box(c, kIdentity, glm::vec3(0.5f)); }
// The height includes both caps: radius 0.5 and height 2 put the core's ends 0.5 and 1.5 above the
// bottom. A height below twice the radius would swap the ends.
Shape Upright(const glm::vec3& bottomCenter, float radius, float height) {
  return Shape::Capsule(bottomCenter + glm::vec3(0, radius, 0), bottomCenter + glm::vec3(0, height - radius, 0),
                        radius);
}

TEST(Shape, OverlapTable) {
  // Several rows would go wrong with a test on bounds alone. The sphere at (0.9, 0.9) with radius
  // 0.5 overlaps the box on each axis, yet the corner is 0.4 * 1.414 = 0.566 away. The box turned
  // by 45 degrees at x = 1.1 reaches back to 1.1 - 0.707 = 0.393, past the face at 0.5.
  struct Case {
    const char* what;
    Shape s, t;
    bool overlap;
  } cases[] = {
      {"boxes apart", UnitBox({0, 0, 0}), UnitBox({1.2f, 0, 0}), false},
      {"boxes touching faces", UnitBox({0, 0, 0}), UnitBox({1, 0, 0}), false},
      {"boxes overlapping", UnitBox({0, 0, 0}), UnitBox({0.9f, 0.3f, 0}), true},
      {"turned box reaches with its corner", UnitBox({0, 0, 0}),
       Shape::Box({1.1f, 0, 0}, engine::EulerToQuat({0, 45, 0}), glm::vec3(0.5f)), true},
      {"turned box misses the corner region", UnitBox({0, 0, 0}),
       Shape::Box({1.1f, 1.1f, 0}, engine::EulerToQuat({0, 0, 45}), glm::vec3(0.2f)), false},
      {"sphere near box corner (outside)", UnitBox({0, 0, 0}), Shape::Sphere({0.9f, 0.9f, 0}, 0.5f), false},
      {"sphere into box face", UnitBox({0, 0, 0}), Shape::Sphere({0.9f, 0, 0}, 0.5f), true},
      {"sphere inside box", UnitBox({0, 0, 0}), Shape::Sphere({0, 0, 0}, 0.1f), true},
      {"spheres touching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2, 0, 0}, 1), false},
      {"spheres overlapping", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({1.9f, 0, 0}, 1), true},
      {"capsule standing on box top", Upright({0, 0.5f, 0}, 0.5f, 2), UnitBox({0, 0, 0}), false},
      {"capsule sunk into box top", Upright({0, 0.4f, 0}, 0.5f, 2), UnitBox({0, 0, 0}), true},
      {"capsule beside box", Upright({1.0f, -1, 0}, 0.4f, 2), UnitBox({0, 0, 0}), false},
      {"capsule side into box", Upright({0.8f, -1, 0}, 0.4f, 2), UnitBox({0, 0, 0}), true},
      {"capsule core through box", Shape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.1f), UnitBox({0, 0, 0}), true},
      {"capsules crossing", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), Shape::Capsule({0, 0, -1}, {0, 0.3f, 1}, 0.2f),
       true},
      {"capsules parallel apart", Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), Shape::Capsule({1.1f, 1, 0}, {1.1f, 3, 0}, 0.5f),
       false},
      {"sphere on capsule cap", Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), Shape::Sphere({0, 2.9f, 0}, 0.5f), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Overlap(c.s, c.t), c.overlap) << c.what;
    // The answer may not depend on argument order, even when the two shapes are of different
    // kinds.
    EXPECT_EQ(engine::Overlap(c.t, c.s), c.overlap) << c.what << " (swapped)";
  }
}

TEST(Shape, ContactPushesOutOfTheShallowSide) {
  struct Case {
    const char* what;
    Shape s, t;
    // Points out of t toward s, the way s has to move to get free; depth is how far. The capsule
    // at x = -0.8 with radius 0.4 ends at -0.4, 0.1 past the face at -0.5. When the core itself is
    // inside, the radius comes on top: from z = 0.3 to the face at 0.5 is 0.2, plus 0.1 gives 0.3.
    glm::vec3 normal;
    float depth;
  } cases[] = {
      {"capsule into wall from -X", Upright({-0.8f, -1, 0}, 0.4f, 2), UnitBox({0, 0, 0}), {-1, 0, 0}, 0.1f},
      {"capsule sunk into floor", Upright({0, 0.3f, 0}, 0.5f, 2), UnitBox({0, 0, 0}), {0, 1, 0}, 0.2f},
      {"core inside box leaves through nearest face", Shape::Capsule({0, 0, 0.3f}, {0, 0, 0.4f}, 0.1f),
       Shape::Box({0, 0, 0}, kIdentity, {2, 2, 0.5f}), {0, 0, 1}, 0.3f},
      {"sphere into sphere", Shape::Sphere({1.5f, 0, 0}, 1), Shape::Sphere({0, 0, 0}, 1), {1, 0, 0}, 0.5f},
      {"box onto box", UnitBox({0, 0.9f, 0}), UnitBox({0, 0, 0}), {0, 1, 0}, 0.1f},
      {"box against capsule (normal away from the capsule)", UnitBox({0.8f, 0, 0}),
       Upright({0, -1, 0}, 0.4f, 2), {1, 0, 0}, 0.1f},
  };
  for (const auto& c : cases) {
    engine::Contact contact;
    // Stops on a miss, since the checks below read what this call fills in.
    ASSERT_TRUE(engine::ComputeContact(c.s, c.t, 0.0f, contact)) << c.what;
    EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-3f) << c.what;
    EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-3f) << c.what;
    EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-3f) << c.what;
    EXPECT_NEAR(contact.depth, c.depth, 1e-3f) << c.what;
  }
  // Apart by more than the tolerance: no contact; within it: a contact of negative depth.
  engine::Contact contact;
  // The capsule's near side is at x = 0.6 and the box face at 0.5, a gap of 0.1 that lies between
  // the two tolerances tried.
  const Shape near = Upright({1.0f, -1, 0}, 0.4f, 2);
  EXPECT_FALSE(engine::ComputeContact(near, UnitBox({0, 0, 0}), 0.05f, contact));
  EXPECT_TRUE(engine::ComputeContact(near, UnitBox({0, 0, 0}), 0.2f, contact));
  EXPECT_NEAR(contact.depth, -0.1f, 1e-3f);
}

TEST(Shape, RayCastTable) {
  // A ray that starts inside a shape counts as a miss. The turned box has its corner at x = -0.707
  // for z = 0; at z = 0.1 the slanted face lies at -0.607, so the ray from -5 travels 4.393.
  struct Case {
    const char* what;
    Shape s;
    glm::vec3 origin, dir;
    float maxDistance;
    bool hit;
    float distance;
    glm::vec3 normal;
  } cases[] = {
      {"down onto box top", UnitBox({0, 0, 0}), {0.2f, 5, 0.1f}, {0, -1, 0}, 10, true, 4.5f, {0, 1, 0}},
      {"box out of reach", UnitBox({0, 0, 0}), {0, 5, 0}, {0, -1, 0}, 4, false, 0, {}},
      {"box passed by", UnitBox({0, 0, 0}), {2, 5, 0}, {0, -1, 0}, 10, false, 0, {}},
      {"from inside the box", UnitBox({0, 0, 0}), {0, 0, 0}, {0, -1, 0}, 10, false, 0, {}},
      {"turned box", Shape::Box({0, 0, 0}, engine::EulerToQuat({0, 45, 0}), glm::vec3(0.5f)), {-5, 0, 0.1f}, {1, 0, 0},
       10, true, 5 - 0.60710678f, {-0.70710678f, 0, 0.70710678f}},
      {"sphere", Shape::Sphere({0, 0, 3}, 1), {0, 0, 0}, {0, 0, 1}, 10, true, 2, {0, 0, -1}},
      {"capsule side", Shape::Capsule({0, 0, 3}, {0, 4, 3}, 0.5f), {0, 2, 0}, {0, 0, 1}, 10, true, 2.5f, {0, 0, -1}},
      {"capsule cap", Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {0, 10, 0}, {0, -1, 0}, 10, true, 7.5f, {0, 1, 0}},
      {"from inside the capsule", Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {0, 1, 0}, {1, 0, 0}, 10, false, 0, {}},
  };
  for (const auto& c : cases) {
    engine::RayHit h;
    // The direction is made unit length so that distance and maxDistance are in world units.
    const bool hit = engine::RayCast(c.s, c.origin, glm::normalize(c.dir), c.maxDistance, h);
    ASSERT_EQ(hit, c.hit) << c.what;
    // Rows that miss carry only filler for distance and normal, so there is nothing to compare.
    if (!hit) continue;
    EXPECT_NEAR(h.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f) << c.what;
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f) << c.what;
    EXPECT_NEAR(h.normal.z, c.normal.z, 1e-4f) << c.what;
  }
}

TEST(Shape, BoundsOfTurnedBoxAndCapsule) {
  const engine::Aabb box = engine::BoundsOf(Shape::Box({1, 0, 0}, engine::EulerToQuat({0, 45, 0}), {1, 1, 1}));
  // Half extents of 1 turned by 45 degrees reach the square root of 2 along x and z, here added to
  // the centre's x = 1. Height is unchanged by a turn about Y.
  EXPECT_NEAR(box.max.x, 1 + 1.41421356f, 1e-4f);
  EXPECT_NEAR(box.min.z, -1.41421356f, 1e-4f);
  EXPECT_NEAR(box.max.y, 1, 1e-5f);
  const engine::Aabb cap = engine::BoundsOf(Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f));
  EXPECT_NEAR(cap.min.y, -0.5f, 1e-6f);
  // Bounds cover the caps: the core's upper end at 2 plus the radius 0.5.
  EXPECT_NEAR(cap.max.y, 2.5f, 1e-6f);
  EXPECT_NEAR(cap.max.x, 0.5f, 1e-6f);
}

}  // namespace
