// PathCreator: local points mapped through the holder's transform, lazy rebuilds on changes, and a
// rejected point list keeping the previous path.
#include <gtest/gtest.h>

#include "engine/math/Euler.h"
#include "engine/path/PathCreator.h"
#include "tests/support/EngineFixture.h"

namespace {

using glm::vec3;
using testing_support::EngineTest;

// Exercises a path component on a live engine object: each test adds it, gives it points and reads
// the sampled path back. Reading the path between changes matters, because a later read has to
// reflect every spacing, transform or up-vector change made since. The fixture adds nothing to its
// base and only gives these tests their own suite name.
class PathCreatorTest : public EngineTest {};

TEST_F(PathCreatorTest, LocalPointsAreMappedToWorldAndFramesFollowTheRotation) {
  auto* go = Create("Path");
  go->GetTransform().SetPosition(vec3(5, 1, 0));
  go->GetTransform().SetRotation(engine::EulerToQuat(vec3(0, 90, 0)));  // local +z -> world +x
  go->GetTransform().SetLocalScale(vec3(2, 2, 2));
  auto* path = go->AddComponent<engine::PathCreator>();
  path->SetSpacing(0.5f);
  ASSERT_TRUE(path->SetPoints({{0, 0, 0}, {0, 0, 5}}).Ok());

  const engine::VertexPath& v = path->Path();
  ASSERT_GE(v.NumPoints(), 2u);
  EXPECT_NEAR(glm::distance(v.positions.front(), vec3(5, 1, 0)), 0.0f, 1e-4f);
  // Local z = 5 is scaled to 10, turned onto +x and shifted by the position, giving x = 5 + 10 and
  // y = 1.
  EXPECT_NEAR(glm::distance(v.positions.back(), vec3(15, 1, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(v.length, 10.0f, 1e-3f);
  // 10 / 0.5 gives 20 gaps and so 21 samples; measured in local units it would be 5 / 0.5 + 1 =
  // 11.
  EXPECT_EQ(v.NumPoints(), 21u);  // spacing is in world units
  EXPECT_NEAR(glm::distance(v.tangents[3], vec3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(v.normals[3], vec3(0, 0, -1)), 0.0f, 1e-4f);  // right of travel along +x
}

TEST_F(PathCreatorTest, RebuildsWhenTransformOrSettingsChange) {
  auto* go = Create("Path");
  auto* path = go->AddComponent<engine::PathCreator>();
  ASSERT_TRUE(path->SetPoints({{0, 0, 0}, {0, 0, 4}}).Ok());
  path->SetSpacing(1.0f);
  EXPECT_EQ(path->Path().NumPoints(), 5u);

  path->SetSpacing(0.5f);
  EXPECT_EQ(path->Path().NumPoints(), 9u);

  // Nothing tells the path about this move; the next read has to pick it up by itself.
  go->GetTransform().SetPosition(vec3(0, 3, 0));
  EXPECT_NEAR(path->Path().positions.front().y, 3.0f, 1e-5f);

  path->SetUp(vec3(0, -1, 0));  // upside down: the right-hand side flips
  EXPECT_NEAR(glm::distance(path->Path().normals.front(), vec3(-1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(PathCreatorTest, TooFewPointsKeepThePreviousPath) {
  auto* path = Create("Path")->AddComponent<engine::PathCreator>();
  ASSERT_TRUE(path->SetPoints({{0, 0, 0}, {0, 0, 2}}).Ok());
  // Taken from the accepted path, so the check holds whatever the default spacing is.
  const size_t before = path->Path().NumPoints();
  engine::Status s = path->SetPoints({{7, 7, 7}});
  EXPECT_FALSE(s.Ok());
  // The stored points must survive along with the sampled path, or a later rebuild would use the
  // rejected list.
  EXPECT_EQ(path->Points().size(), 2u);
  EXPECT_EQ(path->Path().NumPoints(), before);
  EXPECT_NEAR(path->Path().positions.back().z, 2.0f, 1e-5f);
}

TEST_F(PathCreatorTest, EmptyUntilPointsAreSet) {
  auto* path = Create("Path")->AddComponent<engine::PathCreator>();
  // This early read must not fix the empty result in place: the points set next still have to
  // trigger a build.
  EXPECT_TRUE(path->Path().Empty());
  ASSERT_TRUE(path->SetPoints({{0, 0, 0}, {3, 0, 0}}).Ok());
  EXPECT_NEAR(path->Path().length, 3.0f, 1e-3f);
}

}  // namespace
