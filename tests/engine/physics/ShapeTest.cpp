// Geometry of world-space shapes: which pairs overlap (touching does not), contact normals and
// depths used by the character mover, ray hits, and the exact segment-box distance under the
// round-box tests (hand-worked cases, then random boxes against a slow double-precision search).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/Euler.h"
#include "engine/physics/Shape.h"

namespace {

using engine::Shape;

// Checks the shape queries that collision rests on: overlap, contact, ray cast, bounds and
// segment-box distance. Most tests are tables of hand-worked cases whose loop prints the row's
// description on failure. The last two draw random shapes instead: one compares the segment-box
// distance with a slow search written here, the other compares Overlap with the depth from
// ComputeContact. They build on each other, since a capsule or sphere is a core segment or point
// with a radius, and its overlap with a box comes down to the distance from that core.
const glm::quat kIdentity(1, 0, 0, 0);

// Shape::Box takes half extents, so 0.5 makes a box of side 1 reaching from c - 0.5 to c + 0.5 on
// each axis.
Shape UnitBox(const glm::vec3& c) { return Shape::Box(c, kIdentity, glm::vec3(0.5f)); }
// Takes the outer size and derives the core: the core's ends lie one radius inside the bottom and
// the top. With bottom y = -1, radius 0.4 and height 2 the core runs from -0.6 to 0.6 and the
// capsule from -1 to 1. The height must be at least twice the radius, or the ends would swap
// places.
Shape Upright(const glm::vec3& bottomCenter, float radius, float height) {
  return Shape::Capsule(bottomCenter + glm::vec3(0, radius, 0), bottomCenter + glm::vec3(0, height - radius, 0),
                        radius);
}

// Some rows would fail a test on bounds alone. The sphere at (0.9, 0.9) with radius 0.5 reaches
// past x = 0.5 and y = 0.5, yet the box edge is 0.566 away, so there is no overlap. The turned box
// at x = 1.1 reaches back by its half diagonal 0.707 to 0.393, inside the unit box, where an
// unturned one would stop at 0.6.
TEST(Shape, OverlapTable) {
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
    // The order of the arguments must not matter, though a mixed pair such as sphere and box may
    // arrive either way round.
    EXPECT_EQ(engine::Overlap(c.t, c.s), c.overlap) << c.what << " (swapped)";
  }
}

// The normal points from `t` towards `s`, and the depth is how far `s` has to move along it to
// come free. For the wall row the capsule reaches x = -0.8 + 0.4 = -0.4 and the face is at -0.5,
// so the depth is 0.1 along -X. For the core inside the box, the core's far end at z = 0.3 must
// get to 0.5 + 0.1 = 0.6, which gives 0.3.
TEST(Shape, ContactPushesOutOfTheShallowSide) {
  struct Case {
    const char* what;
    Shape s, t;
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
    // ASSERT rather than EXPECT, as `contact` is only worth reading after a hit.
    ASSERT_TRUE(engine::ComputeContact(c.s, c.t, 0.0f, contact)) << c.what;
    EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-3f) << c.what;
    EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-3f) << c.what;
    EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-3f) << c.what;
    EXPECT_NEAR(contact.depth, c.depth, 1e-3f) << c.what;
  }
  // Apart by more than the tolerance: no contact; within it: a contact of negative depth.
  engine::Contact contact;
  // The capsule's side is at x = 1.0 - 0.4 = 0.6 and the box face at 0.5, a gap of 0.1: beyond the
  // tolerance 0.05, within 0.2.
  const Shape near = Upright({1.0f, -1, 0}, 0.4f, 2);
  EXPECT_FALSE(engine::ComputeContact(near, UnitBox({0, 0, 0}), 0.05f, contact));
  EXPECT_TRUE(engine::ComputeContact(near, UnitBox({0, 0, 0}), 0.2f, contact));
  EXPECT_NEAR(contact.depth, -0.1f, 1e-3f);
}

// A ray that starts inside a shape reports no hit. In the turned-box row the corner points at the
// ray, which passes 0.1 beside it and so meets the slanted face at x = -(0.7071 - 0.1) = -0.6071,
// a distance of 5 - 0.6071 from the origin.
TEST(Shape, RayCastTable) {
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
    // The direction is made unit length first, so that distance and maxDistance are both in world
    // units.
    const bool hit = engine::RayCast(c.s, c.origin, glm::normalize(c.dir), c.maxDistance, h);
    ASSERT_EQ(hit, c.hit) << c.what;
    // A miss has no distance or normal to compare; those columns are only fillers in such rows.
    if (!hit) continue;
    EXPECT_NEAR(h.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f) << c.what;
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f) << c.what;
    EXPECT_NEAR(h.normal.z, c.normal.z, 1e-4f) << c.what;
  }
}

// Turned 45 degrees about Y, a box with half extents 1 reaches sqrt(2) along X and Z but still 1
// along Y. A capsule's bounds are its core's ends grown by the radius: 0 - 0.5 and 2 + 0.5 in y.
TEST(Shape, BoundsOfTurnedBoxAndCapsule) {
  const engine::Aabb box = engine::BoundsOf(Shape::Box({1, 0, 0}, engine::EulerToQuat({0, 45, 0}), {1, 1, 1}));
  EXPECT_NEAR(box.max.x, 1 + 1.41421356f, 1e-4f);
  EXPECT_NEAR(box.min.z, -1.41421356f, 1e-4f);
  EXPECT_NEAR(box.max.y, 1, 1e-5f);
  const engine::Aabb cap = engine::BoundsOf(Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f));
  EXPECT_NEAR(cap.min.y, -0.5f, 1e-6f);
  EXPECT_NEAR(cap.max.y, 2.5f, 1e-6f);
  EXPECT_NEAR(cap.max.x, 0.5f, 1e-6f);
}

// The expected values are squared distances. In the oblique row the segment's middle (1.75, 1.75)
// is nearest to the box edge at (0.5, 0.5), which gives 1.25² + 1.25² = 3.125. In the row above
// two faces it is 1² up plus 0.2² sideways, 1.04.
TEST(Shape, SegmentBoxDistanceTable) {
  const float kHalfDiagonal = 0.70710678f;  // a unit box's corner from its centre in a 45-degree turn
  struct Case {
    const char* what;
    glm::vec3 a, b;
    Shape box;
    float distanceSqr;
  } cases[] = {
      {"over the top face, parallel to it", {-0.3f, 1.5f, 0}, {0.3f, 1.5f, 0.2f}, UnitBox({0, 0, 0}), 1.0f},
      {"beside an edge, along it", {1.5f, 1.5f, -2}, {1.5f, 1.5f, 2}, UnitBox({0, 0, 0}), 2.0f},
      {"an end nearest a corner", {1.5f, 1.5f, 1.5f}, {3, 3, 3}, UnitBox({0, 0, 0}), 3.0f},
      {"oblique, nearest an edge at its middle", {1.0f, 2.5f, 0}, {2.5f, 1.0f, 0}, UnitBox({0, 0, 0}), 3.125f},
      {"across above two faces, middle nearest", {-3, 1.5f, 0.7f}, {3, 1.5f, 0.7f}, UnitBox({0, 0, 0}), 1.04f},
      {"ending short of a face", {3, 0, 0}, {1, 0.2f, 0}, UnitBox({0, 0, 0}), 0.25f},
      {"through the box", {-2, 0.1f, -0.2f}, {2, -0.1f, 0.3f}, UnitBox({0, 0, 0}), 0.0f},
      {"inside the box", {-0.2f, 0.1f, 0}, {0.2f, -0.1f, 0.1f}, UnitBox({0, 0, 0}), 0.0f},
      {"lying on a face", {0.5f, -2, 0}, {0.5f, 2, 0}, UnitBox({0, 0, 0}), 0.0f},
      {"a point (sphere core)", {2, 0, 0}, {2, 0, 0}, UnitBox({0, 0, 0}), 2.25f},
      {"off the centre of a moved box", {3, 7.5f, -4}, {5, 7.5f, -4}, UnitBox({4, 6, -4}), 1.0f},
      {"along the edge of a box turned about Y", {kHalfDiagonal + 0.5f, -2, 0}, {kHalfDiagonal + 0.5f, 2, 0},
       Shape::Box({0, 0, 0}, engine::EulerToQuat({0, 45, 0}), glm::vec3(0.5f)), 0.25f},
      {"over the top edge of a box turned about Z", {0, kHalfDiagonal + 1, -3}, {0, kHalfDiagonal + 1, 3},
       Shape::Box({0, 0, 0}, engine::EulerToQuat({0, 0, 45}), glm::vec3(0.5f)), 1.0f},
      {"through a box turned about two axes", {-1, -1, -1}, {1, 1, 1},
       Shape::Box({0, 0, 0}, engine::EulerToQuat({30, 60, 0}), glm::vec3(0.2f, 0.5f, 0.1f)), 0.0f},
  };
  for (const auto& c : cases) {
    glm::vec3 onSegment, onBox;
    const float d2 = engine::ClosestPointsSegmentBox(c.a, c.b, c.box, onSegment, onBox);
    EXPECT_NEAR(d2, c.distanceSqr, 1e-4f) << c.what;
    // The returned number could be right while the points are wrong, so the points must be that
    // far apart themselves.
    EXPECT_NEAR(glm::dot(onSegment - onBox, onSegment - onBox), d2, 1e-4f) << c.what;
    // The points lie on their shapes.
    EXPECT_LT(glm::length(engine::ClosestPointOnSegment(onSegment, c.a, c.b) - onSegment), 1e-4f) << c.what;
    // A point already in or on the box is its own closest point, so any shift here means that
    // onBox lies outside.
    EXPECT_LT(glm::length(engine::ClosestPointOnBox(c.box, onBox) - onBox), 1e-4f) << c.what;
  }
}

TEST(Shape, CapsuleTouchingABoxDoesNotOverlapIt) {
  struct Case {
    const char* what;
    Shape capsule, box;
    bool overlap;
  } cases[] = {
      {"side touching a face", Shape::Capsule({0.8f, -1, 0}, {0.8f, 1, 0}, 0.3f), UnitBox({0, 0, 0}), false},
      {"side just into a face", Shape::Capsule({0.79f, -1, 0}, {0.79f, 1, 0}, 0.3f), UnitBox({0, 0, 0}), true},
      {"cap touching the top face", Shape::Capsule({0, 1.0f, 0}, {0, 3, 0}, 0.5f), UnitBox({0, 0, 0}), false},
      {"cap just into the top face", Shape::Capsule({0, 0.99f, 0}, {0, 3, 0}, 0.5f), UnitBox({0, 0, 0}), true},
      {"side clear of an edge", Shape::Capsule({0.85f, 0.85f, -1}, {0.85f, 0.85f, 1}, 0.49f), UnitBox({0, 0, 0}),
       false},
      {"side onto an edge", Shape::Capsule({0.85f, 0.85f, -1}, {0.85f, 0.85f, 1}, 0.5f), UnitBox({0, 0, 0}), true},
      {"end clear of a corner", Shape::Capsule({0.8f, 0.8f, 0.8f}, {3, 3, 3}, 0.51f), UnitBox({0, 0, 0}), false},
      {"end onto a corner", Shape::Capsule({0.8f, 0.8f, 0.8f}, {3, 3, 3}, 0.53f), UnitBox({0, 0, 0}), true},
      {"core wholly inside", Shape::Capsule({0, -0.1f, 0}, {0, 0.1f, 0}, 0.05f), UnitBox({0, 0, 0}), true},
      {"turned box: clear of its corner", Shape::Capsule({1.2f, -1, 0}, {1.2f, 1, 0}, 0.49f),
       Shape::Box({0, 0, 0}, engine::EulerToQuat({0, 45, 0}), glm::vec3(0.5f)), false},
      {"turned box: onto its corner", Shape::Capsule({1.2f, -1, 0}, {1.2f, 1, 0}, 0.51f),
       Shape::Box({0, 0, 0}, engine::EulerToQuat({0, 45, 0}), glm::vec3(0.5f)), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Overlap(c.capsule, c.box), c.overlap) << c.what;
    EXPECT_EQ(engine::Overlap(c.box, c.capsule), c.overlap) << c.what << " (swapped)";
  }
}

// The slow reference: the squared distance along the segment is convex, so dense sampling and a
// golden-section search around the best sample find its minimum (in double precision).
double ReferenceDistanceSqr(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& center,
                            const glm::dmat3& axes, const glm::dvec3& h) {
  // Squared distance from the point at `t` to the box. The transpose undoes the rotation, as the
  // axes are orthonormal; in the box's own frame the nearest point is just a clamp to the half
  // extents. A point inside clamps to itself and gives 0.
  auto f = [&](double t) {
    const glm::dvec3 p = glm::transpose(axes) * (a + (b - a) * t - center);
    const glm::dvec3 q = glm::clamp(p, -h, h);
    return glm::dot(p - q, p - q);
  };
  constexpr int kSamples = 2000;
  int best = 0;
  for (int i = 1; i <= kSamples; ++i)
    if (f(double(i) / kSamples) < f(double(best) / kSamples)) best = i;
  // The minimum lies within one sample of the best one, so the bracket is at most 0.001 wide. The
  // clamps keep it on the segment when the best sample is an end.
  double lo = std::max(0.0, double(best - 1) / kSamples), hi = std::min(1.0, double(best + 1) / kSamples);
  const double g = (std::sqrt(5.0) - 1) / 2;
  // Each round keeps about 0.618 of the bracket, so 100 rounds shrink it far below what a double
  // can resolve.
  for (int it = 0; it < 100; ++it) {
    const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
    // With a convex function the minimum cannot lie beyond the worse of the two inner points, so
    // that end is cut off. When both are equal it lies between them, and either cut keeps it.
    if (f(m1) < f(m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  // The ends are tried as well, because the search only closes in on them and never evaluates them
  // exactly.
  return std::min({f(0), f(1), f(0.5 * (lo + hi))});
}

TEST(Shape, SegmentBoxDistanceMatchesASlowSearchOnRandomTurnedBoxes) {
  // A fixed seed makes a failing case number lead to the same shapes on the next run.
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> u(-3, 3), extent(0.05f, 2), angle(-180, 180);
  for (int i = 0; i < 1500; ++i) {
    const glm::vec3 center(u(rng), u(rng), u(rng)), h(extent(rng), extent(rng), extent(rng));
    // Every third box unturned: upright segments against those take a short cut of their own.
    const glm::quat turn = i % 3 == 0 ? kIdentity : engine::EulerToQuat({angle(rng), angle(rng), angle(rng)});
    const Shape box = Shape::Box(center, turn, h);
    glm::vec3 a(u(rng), u(rng), u(rng)), b(u(rng), u(rng), u(rng));
    // These adjustments stack, so their order counts. Case 28 is made level and then upright,
    // which leaves b equal to a, a point. Case 55 starts as a point but becomes a segment again
    // when `a` moves to the centre.
    if (i % 5 == 0) b = a;             // points
    if (i % 7 == 0) b.y = a.y;         // level segments, parallel to world axes
    if (i % 4 == 0) b = {a.x, b.y, a.z};  // upright segments
    if (i % 11 == 0) a = center;       // starting inside
    glm::vec3 onSegment, onBox;
    const double got = engine::ClosestPointsSegmentBox(a, b, box, onSegment, onBox);
    // The reference gets the axes stored in the box, so both sides measure against the same
    // rotation and only the distance search is compared.
    const double want = ReferenceDistanceSqr(a, b, center, glm::dmat3(box.axes), h);
    // The tolerance is 2e-4 up to a squared distance of 1 and grows with it beyond that, as float
    // error does: at 25 it is 0.005.
    ASSERT_NEAR(got, want, 2e-4 * std::max(1.0, want)) << "case " << i;
  }
}

TEST(Shape, RoundBoxOverlapAgreesWithTheContactDepth) {
  // Overlap takes a short cut for round shapes against boxes; it must say what the contact says.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-2, 2), extent(0.1f, 1.5f), radius(0.01f, 1), angle(-180, 180);
  int overlapping = 0;
  for (int i = 0; i < 4000; ++i) {
    const Shape box = Shape::Box({u(rng), u(rng), u(rng)},
                                 i % 2 ? engine::EulerToQuat({angle(rng), angle(rng), angle(rng)}) : kIdentity,
                                 {extent(rng), extent(rng), extent(rng)});
    const glm::vec3 a(u(rng), u(rng), u(rng));
    glm::vec3 b(u(rng), u(rng), u(rng));
    if (i % 5 == 0) b = {a.x, b.y, a.z};  // upright cores, as the character mover's
    // Every third case is a sphere, the others are capsules.
    const Shape round = i % 3 ? Shape::Capsule(a, b, radius(rng)) : Shape::Sphere(a, radius(rng));
    engine::Contact c;
    const bool touching = engine::ComputeContact(round, box, 0.0f, c);
    // Near the limit, rounding may tip the two routines to different answers. Depths between about
    // -0.00009 and 0.00011 are therefore left out.
    if (touching && std::fabs(c.depth - 1e-5f) < 1e-4f) continue;  // too close to the threshold to call
    // Overlap must say yes only for a depth above 1e-5, which is why shapes that merely touch do
    // not count.
    const bool want = touching && c.depth > 1e-5f;
    overlapping += want;
    ASSERT_EQ(engine::Overlap(round, box), want) << "case " << i;
    ASSERT_EQ(engine::Overlap(box, round), want) << "case " << i << " (swapped)";
  }
  // Without this the loop could pass on misses alone. At least a tenth of the 4000 draws must
  // truly overlap.
  EXPECT_GT(overlapping, 400);  // the draw must reach both answers (and cores inside boxes)
}

}  // namespace
