// Vector helpers: the squared-distance equality, straight and rotating steps toward a target,
// including opposite and zero vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace {

// Checks the vector helpers against hand-worked results, comparing one component at a time so that
// a failure shows which axis is off. Tables pair each input with its expected outcome and a label,
// while cases whose turning plane is a free choice are checked through length and angle instead.
// The axis constants serve as start and target directions in a left-handed frame, where a positive
// turn about +Y takes +Z to +X and then +X to -Z.
constexpr float kS45 = 0.70710678f;
const glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(Vector, EqualityUsesSquaredDistanceBelow1e10) {
  struct Case {
    glm::vec3 a, b;
    bool equal;
  } cases[] = {
      {{1, 2, 3}, {1, 2, 3}, true},
      {{0, 0, 0}, {0.99e-5f, 0, 0}, true},   // squared 0.98e-10
      {{0, 0, 0}, {1.01e-5f, 0, 0}, false},  // squared 1.02e-10
      {{0, 0, 0}, {0.6e-5f, 0.6e-5f, 0.6e-5f}, false},  // 1.08e-10 summed over the axes
      {{5, 5, 5}, {5, 5, 5.001f}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::VecEquals(c.a, c.b), c.equal) << c.b.x << "," << c.b.y << "," << c.b.z;
    // The two comparisons must agree on every row, so a change of threshold has to reach both.
    EXPECT_EQ(engine::Approximately(c.a, c.b), c.equal);
  }
  // The squares add up here too: 0.25e-10 twice is 0.5e-10, below the limit, while the next line
  // gives 2e-10.
  EXPECT_TRUE(engine::IsZero(glm::vec2(0.5e-5f, -0.5e-5f)));
  EXPECT_FALSE(engine::IsZero(glm::vec2(1e-5f, 1e-5f)));
}

TEST(Vector, MoveTowardsStopsAtTarget) {
  ExpectVec(engine::MoveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 4.0f), {4, 0, 0}, "step");
  // The target is 5 away and the step is 10, so the result has to stop on the target instead of
  // overshooting.
  ExpectVec(engine::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 10.0f), {3, 4, 0}, "reach");
  // With no distance left there is no direction to divide out, and the result must still be
  // finite.
  ExpectVec(engine::MoveTowards(glm::vec3(1), glm::vec3(1), 1.0f), glm::vec3(1), "already there");
}

TEST(Vector, RotateTowardsTable) {
  struct Case {
    const char* what;
    glm::vec3 current, target;
    // The two limits act separately: radians caps the turn, magnitude caps the change of length.
    // From length 2 toward 5 a magnitude of 1 gives 3, but toward 2.5 it stops at 2.5. When either
    // vector is zero there is no angle to turn through, so only magnitude counts.
    float radians, magnitude;
    glm::vec3 expected;
  } cases[] = {
      {"partial turn in the plane", kZ, kX, engine::kPi / 4, 0, {kS45, 0, kS45}},
      {"reaches target direction", kZ, kX, engine::kPi, 0, kX},
      {"keeps its length when magnitude delta is 0", kZ * 2.0f, kX * 5.0f, engine::kPi, 0, kX * 2.0f},
      {"length steps toward the target's", kZ * 2.0f, kX * 5.0f, engine::kPi, 1, kX * 3.0f},
      {"length reaches the target's", kZ * 2.0f, kX * 2.5f, engine::kPi, 1, kX * 2.5f},
      {"same direction only changes length", kZ, kZ * 3.0f, 0.1f, 0.5f, kZ * 1.5f},
      {"turn in a tilted plane", kY, glm::vec3(0, 0, -1), engine::kPi / 2, 0, glm::vec3(0, 0, -1)},
      {"negative angle turns away", kZ, kX, -engine::kPi / 4, 0, {-kS45, 0, kS45}},
      {"turning away stops at opposite", kZ, kX, -engine::kPi, 0, -kX},
      {"zero current moves straight", glm::vec3(0), kX * 2.0f, engine::kPi, 1, kX},
      {"zero target moves straight", kX * 2.0f, glm::vec3(0), engine::kPi, 0.5f, kX * 1.5f},
      {"opposite horizontal turns about +Y", kZ, -kZ, engine::kPi / 2, 0, kX},
      {"opposite horizontal, other axis", kX, -kX, engine::kPi / 2, 0, -kZ},
  };
  for (const auto& c : cases)
    ExpectVec(engine::RotateTowards(c.current, c.target, c.radians, c.magnitude), c.expected, c.what);
}

TEST(Vector, OppositeVectorsTurnThroughAPerpendicular) {
  // Horizontal vectors stay horizontal when they turn (the axis is +Y).
  const glm::vec3 horizontal[] = {{1, 0, 1}, {-3, 0, 0.5f}, {0, 0, -2}};
  for (const auto& v : horizontal) {
    // A vector and its negative span no unique plane, so the turn needs a chosen axis.
    const glm::vec3 r = engine::RotateTowards(v, -v, 0.3f, 0);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(r), glm::length(v), 1e-5f);
    // Angle answers in degrees while the turn is given in radians: 0.3 rad is about 17.19 degrees.
    EXPECT_NEAR(engine::Angle(v, r), 0.3f * engine::kRadToDeg, 1e-3f);
  }
  // A vertical vector still turns by the asked angle rather than not at all.
  const glm::vec3 r = engine::RotateTowards(kY, -kY, engine::kPi / 2, 0);
  // Only perpendicularity is required, which leaves the choice of axis for vertical vectors open.
  EXPECT_NEAR(glm::dot(r, kY), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(r), 1.0f, 1e-5f);
  // Half a turn in one go reaches the target.
  ExpectVec(engine::RotateTowards(kZ, -kZ, engine::kPi, 0), -kZ, "full half turn");
}

TEST(Vector, AnglesAndProjections) {
  EXPECT_NEAR(engine::Angle(kZ, kX), 90.0f, 1e-4f);
  EXPECT_NEAR(engine::Angle(kZ, glm::vec3(0)), 0.0f, 0);
  // Left-handed: +Z toward +X is a positive turn about +Y.
  EXPECT_NEAR(engine::SignedAngle(kZ, kX, kY), 90.0f, 1e-4f);
  // Swapping the two directions flips the sign but keeps the size.
  EXPECT_NEAR(engine::SignedAngle(kX, kZ, kY), -90.0f, 1e-4f);
  ExpectVec(engine::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}, "clamped");
  ExpectVec(engine::ClampMagnitude({0.3f, 0.4f, 0}, 1.0f), {0.3f, 0.4f, 0}, "short enough");
  // The normal has length 4, so its length must be divided out: the dot product 8 over 16 times
  // (0, 4, 0) removes exactly y = 2.
  ExpectVec(engine::ProjectOnPlane({1, 2, 3}, kY * 4.0f), {1, 0, 3}, "on plane");
  ExpectVec(engine::Normalized(glm::vec3(1e-7f, 0, 0)), glm::vec3(0), "too short to normalise");
}

}  // namespace
