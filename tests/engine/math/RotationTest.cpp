// Rotations: facing a direction in the left-handed frame, and turning one direction onto another.
#include <gtest/gtest.h>

#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"

namespace {

const glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(Rotation, LookRotationMatchesEulerAngles) {
  struct Case {
    glm::vec3 forward;
    glm::vec3 euler;  // degrees, the same rotation written as Euler angles
  } cases[] = {
      {kZ, {0, 0, 0}},
      {kX, {0, 90, 0}},
      {-kX, {0, 270, 0}},
      {-kZ, {0, 180, 0}},
      {{0, -1, 1}, {45, 0, 0}},  // looking down is a positive pitch about +X
      {{1, 0, 1}, {0, 45, 0}},
  };
  for (const auto& c : cases) {
    const glm::quat q = engine::LookRotation(c.forward);
    EXPECT_TRUE(engine::Approximately(q, engine::EulerToQuat(c.euler)))
        << c.forward.x << "," << c.forward.y << "," << c.forward.z;
  }
}

TEST(Rotation, LookRotationFrame) {
  const glm::vec3 forwards[] = {{0.3f, 0.2f, -1}, {-2, 0.5f, 0.1f}, {0, 0.9f, 0.1f}};
  for (const auto& f : forwards) {
    const glm::quat q = engine::LookRotation(f);
    const std::string what = std::to_string(f.x) + "," + std::to_string(f.y) + "," + std::to_string(f.z);
    ExpectVec(q * kZ, glm::normalize(f), what + " forward");
    // Right is horizontal (no roll) and up leans toward +Y.
    EXPECT_NEAR((q * kX).y, 0.0f, 1e-5f) << what;
    EXPECT_GT((q * kY).y, 0.0f) << what;
    // Left-handed: right = up x forward.
    ExpectVec(q * kX, glm::normalize(glm::cross(kY, f)), what + " right");
  }
  // A custom up: facing +Z with +X as up rolls the object on its side.
  ExpectVec(engine::LookRotation(kZ, kX) * kY, kX, "custom up");
}

TEST(Rotation, LookRotationDegenerateInput) {
  EXPECT_TRUE(engine::Approximately(engine::LookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0)));
  // Forward along up still faces it.
  ExpectVec(engine::LookRotation(kY) * kZ, kY, "straight up");
  ExpectVec(engine::LookRotation(-kY * 3.0f) * kZ, -kY, "straight down");
}

TEST(Rotation, FromToAndRotateTowards) {
  struct Case {
    glm::vec3 from, to;
  } cases[] = {{kZ, kX}, {kX, {1, 1, 1}}, {kZ, -kZ}, {kY, -kY}, {{2, 0, 0}, {0, 0, 5}}};
  for (const auto& c : cases)
    ExpectVec(engine::FromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to), "from-to");

  const glm::quat a(1, 0, 0, 0);
  const glm::quat b = engine::EulerToQuat({0, 90, 0});
  EXPECT_NEAR(engine::Angle(a, b), 90.0f, 1e-3f);
  const glm::quat step = engine::RotateTowards(a, b, 30.0f);
  EXPECT_NEAR(engine::Angle(a, step), 30.0f, 1e-3f);
  EXPECT_NEAR(engine::Angle(step, b), 60.0f, 1e-3f);
  EXPECT_TRUE(engine::Approximately(engine::RotateTowards(a, b, 120.0f), b));
  // q and -q are the same rotation.
  EXPECT_TRUE(engine::Approximately(b, -b));
}

}  // namespace
