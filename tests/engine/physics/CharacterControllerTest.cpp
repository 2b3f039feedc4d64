// The character mover: slides along solid colliders, walks over flat ground without snagging,
// passes through triggers, does not tunnel through walls on long moves, and teleports when its
// position is set.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

using physics_test::PhysicsTest;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(PhysicsTest, SlidesAlongAWall) {
  // Wall occupying x >= 2; the capsule (radius 0.5) can reach x = 1.5.
  Box("Wall", {3, 1, 0}, {2, 4, 40}, false);
  auto* cc = Character("Chara", {0, 0, 0});
  for (int i = 0; i < 40; ++i) cc->Move(glm::vec3(0.1f, 0, 0.1f));  // diagonally into the wall
  const glm::vec3 p = cc->GetTransform().Position();
  EXPECT_NEAR(p.x, 1.5f, 0.01f);
  EXPECT_NEAR(p.z, 4.0f, 0.01f);  // the along-wall part is kept in full
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  EXPECT_TRUE(engine::HasFlag(cc->Flags(), engine::CollisionFlags::Sides));
}

TEST_F(PhysicsTest, WalksOverGroundAndAcrossSeamsWithoutSnagging) {
  // Two ground slabs meeting at z = 15, tops at y = 0, like fields laid one after another.
  Box("Ground0", {0, -0.5f, 7.5f}, {20, 1, 15}, false);
  Box("Ground1", {0, -0.5f, 22.5f}, {20, 1, 15}, false);
  auto* cc = Character("Chara", {0, 0, 1});
  for (int i = 0; i < 250; ++i) cc->Move(glm::vec3(0, 0, 0.1f));
  ExpectNear(cc->GetTransform().Position(), {0, 0, 26}, 1e-3f, "walked 25 m");
  EXPECT_TRUE(cc->IsGrounded());
  EXPECT_FALSE(engine::HasFlag(cc->Flags(), engine::CollisionFlags::Sides));
}

TEST_F(PhysicsTest, SunkCharacterIsPushedUpOutOfTheGround) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
  auto* cc = Character("Chara", {0, -0.3f, 0});
  cc->Move(glm::vec3(0));
  EXPECT_NEAR(cc->GetTransform().Position().y, 0.0f, 1e-4f);
  EXPECT_TRUE(cc->IsGrounded());
}

TEST_F(PhysicsTest, TriggersNeverBlock) {
  Box("Block", {2, 0.5f, 0}, {1, 1, 1}, true);
  Box("Goal", {5, 1, 0}, {1, 3, 10}, true);
  auto* cc = Character("Chara", {0, 0, 0});
  for (int i = 0; i < 80; ++i) cc->Move(glm::vec3(0.1f, 0, 0));
  ExpectNear(cc->GetTransform().Position(), {8, 0, 0}, 1e-4f, "through both triggers");
  EXPECT_EQ(cc->Flags(), engine::CollisionFlags::None);
}

TEST_F(PhysicsTest, LongMoveDoesNotTunnelThroughAThinWall) {
  Box("Wall", {5, 1, 0}, {0.2f, 4, 10}, false);
  auto* cc = Character("Chara", {0, 0, 0});
  cc->Move(glm::vec3(20, 0, 0));
  EXPECT_NEAR(cc->GetTransform().Position().x, 5 - 0.1f - 0.5f, 0.01f);
}

TEST_F(PhysicsTest, SettingThePositionTeleports) {
  Box("Wall", {3, 1, 0}, {2, 4, 4}, false);
  auto* cc = Character("Chara", {0, 0, 0});
  cc->GetTransform().SetPosition({10, 0, 0});  // straight past the wall
  cc->Move(glm::vec3(-1, 0, 0));
  EXPECT_NEAR(cc->GetTransform().Position().x, 9.0f, 1e-4f);
  cc->Move(glm::vec3(-10, 0, 0));  // and back into it from the far side
  EXPECT_NEAR(cc->GetTransform().Position().x, 4.5f, 0.01f);
}

TEST_F(PhysicsTest, IgnoresItsOwnAndChildColliders) {
  auto* cc = Character("Chara", {0, 0, 0});
  cc->GetGameObject().AddComponent<engine::SphereCollider>()->SetCenter({0, 1, 0});
  Box("Snowball", {0, 0.5f, 0.8f}, {1, 1, 1}, false, &cc->GetTransform());
  cc->Move(glm::vec3(0, 0, 2));
  ExpectNear(cc->GetTransform().Position(), {0, 0, 2}, 1e-4f, "moved with its own parts");
}

TEST_F(PhysicsTest, DisabledControllerDoesNotMove) {
  auto* cc = Character("Chara", {0, 0, 0});
  cc->SetEnabled(false);
  cc->Move(glm::vec3(1, 0, 0));
  ExpectNear(cc->GetTransform().Position(), {0, 0, 0}, 0, "stayed");
}

TEST_F(PhysicsTest, ScaledObjectsCollideWithTheirScaledSize) {
  // A unit box under a parent scaled 4x along X is 4 m wide: the character stops 2.5 m off centre.
  engine::GameObject* parent = Create("Scaled");
  parent->GetTransform().SetLocalScale({4, 1, 1});
  Box("Wall", {6, 1, 0}, {1, 4, 4}, false, &parent->GetTransform());
  auto* cc = Character("Chara", {0, 0, 0});
  cc->Move(glm::vec3(6, 0, 0));
  EXPECT_NEAR(cc->GetTransform().Position().x, 6 - 2 - 0.5f, 0.01f);
}

}  // namespace
