// Transforms: world pose through parents, re-parenting, Euler order and directions.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineTest;

namespace {

// Checks transform hierarchies and Euler conversion against poses worked out by hand. The fixture
// creates objects in an engine, and the tests write local or world values on one transform and
// read the result on it or its child. Vectors are compared per component within a tolerance,
// because rotations leave rounding errors.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentRotationScaleAndPosition) {
  auto& p = Create("P")->GetTransform();
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});
  auto& c = Create("C", &p)->GetTransform();
  c.SetLocalPosition({0, 0, 1});
  ExpectNear(c.Position(), {12, 0, 0});  // +Z turned 90 degrees about +Y is +X
  // Writing a world position solves for the local one: (10, 4, 0) less the parent's (10, 0, 0) is
  // (0, 4, 0), the turn about Y leaves it alone, and the scale of 2 halves it to (0, 2, 0).
  c.SetPosition({10, 4, 0});
  ExpectNear(c.LocalPosition(), {0, 2, 0});
  ExpectNear(c.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  auto& p = Create("P")->GetTransform();
  p.SetLocalPosition({0, 0, 5});
  auto& c = Create("C")->GetTransform();
  c.SetLocalPosition({1, 0, 0});
  // With true the world pose stays and the local value is recomputed, z becoming 0 - 5 = -5. With
  // false, as for d below, the local value stays and the world pose moves by the parent's 5.
  c.SetParent(&p, true);
  ExpectNear(c.Position(), {1, 0, 0});
  ExpectNear(c.LocalPosition(), {1, 0, -5});
  auto& d = Create("D")->GetTransform();
  d.SetLocalPosition({1, 0, 0});
  d.SetParent(&p, false);
  ExpectNear(d.Position(), {1, 0, 5});
  EXPECT_EQ(p.ChildCount(), 2u);
  EXPECT_EQ(p.Find("D"), &d);
}

TEST_F(TransformTest, ReparentingIntoOwnChildIsRefused) {
  auto& p = Create("P")->GetTransform();
  auto& c = Create("C", &p)->GetTransform();
  // Accepting this would close a parent cycle, so the call must leave both links as they were.
  p.SetParent(&c);
  EXPECT_EQ(c.Parent(), &p);
  EXPECT_EQ(p.Parent(), nullptr);
}

TEST(EulerTest, AppliesZThenXThenY) {
  // Z 90 turns +X to +Y; X 90 then turns +Y to +Z; Y 90 then turns +Z to +X.
  const glm::quat q = engine::EulerToQuat({90, 90, 90});
  ExpectNear(q * glm::vec3(1, 0, 0), {1, 0, 0});
  ExpectNear(engine::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  ExpectNear(engine::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST(EulerTest, RoundTripsAnglesInRange) {
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 0, 300}, {89, 10, 0}};
  for (const glm::vec3& e : cases) {
    const glm::quat q = engine::EulerToQuat(e);
    const glm::quat back = engine::EulerToQuat(engine::QuatToEuler(q));
    // q and -q are the same rotation, so the absolute dot product is compared with 1. Comparing
    // rotations also allows a different but equivalent set of angles to come back.
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  ExpectNear(engine::QuatToEuler(engine::EulerToQuat({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, ChangeNotificationReachesDescendantsOnce) {
  auto& p = Create("P")->GetTransform();
  auto& c = Create("C", &p)->GetTransform();
  c.SetNotifyChanges(true);
  // Empties the pending list first, so that only the two moves below can show up in the next take.
  engine::Transform::TakeChangedTransforms();
  p.SetLocalPosition({1, 0, 0});
  p.SetLocalPosition({2, 0, 0});
  auto changed = engine::Transform::TakeChangedTransforms();
  // Two moves of the parent give one entry for the child, and the parent, which did not turn
  // notifications on, is not listed.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].Get(), &c);
  EXPECT_TRUE(engine::Transform::TakeChangedTransforms().empty());
}

}  // namespace
