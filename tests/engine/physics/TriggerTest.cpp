// Trigger contacts: one enter and one exit per contact, on both objects, after the physics step;
// exits when a collider is disabled, deactivated or destroyed (nothing to the dead side, nothing
// on scene unload); grid updates for moved and scaled colliders; per-step work limited to what moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace {

using physics_test::PhysicsTest;
using Events = std::vector<std::string>;

TEST_F(PhysicsTest, EnterAndExitOncePerContactOnBothSides) {
  auto* block = Box("Block", {0, 0.5f, 3}, {1, 1, 1}, true);
  auto* cc = Character("Chara", {0, 0, 0});
  auto* blockLog = Log(block);
  auto* charaLog = Log(cc);
  // Walk through the block in 0.1 m steps, one fixed step each: in at z ~ 2, out at z ~ 4.
  for (int i = 0; i < 60; ++i) {
    cc->Move(glm::vec3(0, 0, 0.1f));
    FixedStep();
  }
  EXPECT_EQ(charaLog->events, (Events{"enter Block", "exit Block"}));
  EXPECT_EQ(blockLog->events, (Events{"enter Chara", "exit Chara"}));
}

TEST_F(PhysicsTest, EntersAndExitsAreExactAcrossCellBorders) {
  // A row of 1 m trigger cubes, some straddling the grid's 2 m cell borders and some inside one
  // cell, some beside the path, and a character walked through them 0.1 m a step, once by the
  // mover and once by setting its position: after every step each cube is in contact exactly
  // when the capsule's core is nearer to it than the radius.
  constexpr int kCubes = 12;
  std::vector<engine::BoxCollider*> cubes;
  std::vector<physics_test::TriggerLog*> logs;
  for (int i = 0; i < kCubes; ++i) {
    const std::string name = "Cube" + std::to_string(i);
    const float x = 0.3f * static_cast<float>(i % 3);
    cubes.push_back(Box(name.c_str(), {x, 0.5f, 2.0f + 1.7f * static_cast<float>(i)}, {1, 1, 1}, true));
    logs.push_back(Log(cubes.back()));
  }
  auto* cc = Character("Chara", {0, 0, 0});
  // The core runs 0.5 to 1.5 m up at x = 0, level with the cubes' tops: only x and z part them.
  auto touches = [&](int i, float feetZ) {
    const glm::vec3 c = cubes[static_cast<size_t>(i)]->GetTransform().Position();
    const float dx = std::max(std::fabs(c.x) - 0.5f, 0.0f);
    const float dz = std::max(std::fabs(feetZ - c.z) - 0.5f, 0.0f);
    return dx * dx + dz * dz < 0.25f;
  };
  // Every sampled position lies at least 4 cm off a touch boundary.
  for (const bool teleported : {false, true}) {
    const char* how = teleported ? "teleported" : "moved";
    cc->GetTransform().SetPosition({0, 0, -0.95f});
    FixedStep();
    for (int step = 1; step <= 240; ++step) {
      const float z = -0.95f + 0.1f * static_cast<float>(step);
      if (teleported) {
        cc->GetTransform().SetPosition({0, 0, z});
      } else {
        cc->Move(glm::vec3(0, 0, z - cc->GetTransform().Position().z));
      }
      FixedStep();
      for (int i = 0; i < kCubes; ++i) {
        int inside = 0;
        for (const std::string& e : logs[static_cast<size_t>(i)]->events) inside += e.rfind("enter", 0) == 0 ? 1 : -1;
        ASSERT_TRUE(inside == 0 || inside == 1) << "cube " << i << " step " << step << " " << how;
        ASSERT_EQ(inside == 1, touches(i, z)) << "cube " << i << " at z " << z << " " << how;
      }
    }
  }
}

// A mover that stays within the grid cells it covers keeps what it found there until an entry of
// the grid comes or goes: colliders made, moved in or out, destroyed (their slot then reused far
// away) next to it must still be met exactly then, near the origin and far out in every direction.
TEST_F(PhysicsTest, StillMoverMeetsCollidersThatComeAndGoAroundIt) {
  for (const glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(-3000, 0, 40000), glm::vec3(5000, -200, -60000)}) {
    SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y << ", " << at.z);
    auto* cc = Character("Chara", at);
    auto* log = Log(cc);
    auto nudge = [&](int steps = 1) {  // 1 cm a step: the capsule stays in the cells it covers
      for (int i = 0; i < steps; ++i) {
        cc->Move({0, 0, 0.01f});
        FixedStep();
      }
    };
    nudge(2);
    auto* near = Box("Near", at + glm::vec3(0, 0.5f, 0.8f), {1, 1, 1}, true);
    nudge();
    EXPECT_EQ(log->events, (Events{"enter Near"})) << "made beside it";
    near->GetTransform().SetPosition(at + glm::vec3(0, 0.5f, 30));
    nudge();
    EXPECT_EQ(log->events, (Events{"enter Near", "exit Near"})) << "moved away";
    auto* far = Box("Far", at + glm::vec3(0, 0.5f, 60), {1, 1, 1}, true);
    nudge();
    far->GetTransform().SetPosition(at + glm::vec3(0.3f, 0.5f, 0.5f));
    nudge();
    EXPECT_EQ(log->events, (Events{"enter Near", "exit Near", "enter Far"})) << "moved in";
    engine::Destroy(&far->GetGameObject());
    nudge(2);
    Box("Later", at + glm::vec3(0, 0.5f, 90), {1, 1, 1}, true);  // may take the destroyed one's slot
    nudge(3);
    EXPECT_EQ(log->events, (Events{"enter Near", "exit Near", "enter Far", "exit Far"})) << "destroyed";
    // A wall made 3 cm ahead, within the cells the mover covers, stops it (what it keeps of its
    // cells is the solid colliders too).
    const float start = cc->GetTransform().Position().z;
    Box("Wall", {at.x, at.y + 1, start + 0.5f + 0.03f + 0.1f}, {3, 2, 0.2f}, false);
    const engine::CollisionFlags flags = cc->Move({0, 0, 0.1f});
    FixedStep();
    EXPECT_TRUE(engine::HasFlag(flags, engine::CollisionFlags::Sides));
    EXPECT_NEAR(cc->GetTransform().Position().z, start + 0.03f, 0.01f);
    EXPECT_EQ(log->events.size(), 4u);
  }
}

TEST_F(PhysicsTest, EventsArriveAfterTheStepNotDuringMove) {
  auto* block = Box("Block", {0, 0.5f, 0.5f}, {1, 1, 1}, true);
  auto* cc = Character("Chara", {0, 0, -3});
  auto* log = Log(block);
  FixedStep();
  cc->Move(glm::vec3(0, 0, 3));
  EXPECT_TRUE(log->events.empty());
  FixedStep();
  EXPECT_EQ(log->events, (Events{"enter Chara"}));
}

TEST_F(PhysicsTest, TriggerPairsWithAnyColliderButNotSolidWithSolid) {
  auto* trigger = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Box("Crate", {0.5f, 0, 0}, {1, 1, 1}, false);
  Box("OtherZone", {-0.5f, 0, 0}, {1, 1, 1}, true);
  auto* solid = Box("Rock", {10, 0, 0}, {2, 2, 2}, false);
  Box("Pebble", {10.5f, 0, 0}, {1, 1, 1}, false);
  FixedStep();
  auto* log = Log(trigger);
  auto* rockLog = Log(solid);
  // Registered before the logs existed: move the zone out and back to see its contacts.
  trigger->GetTransform().SetPosition({0, 50, 0});
  FixedStep();
  trigger->GetTransform().SetPosition({0, 0, 0});
  FixedStep();
  // Exits of the step that moved it away, then the enters of the step that brought it back.
  ASSERT_EQ(log->events.size(), 4u);
  Events exits(log->events.begin(), log->events.begin() + 2), enters(log->events.begin() + 2, log->events.end());
  std::sort(exits.begin(), exits.end());
  std::sort(enters.begin(), enters.end());
  EXPECT_EQ(exits, (Events{"exit Crate", "exit OtherZone"}));
  EXPECT_EQ(enters, (Events{"enter Crate", "enter OtherZone"}));
  EXPECT_TRUE(rockLog->events.empty());
  EXPECT_EQ(Physics().ContactCount(), 2u);
}

TEST_F(PhysicsTest, CollidersOfOneObjectOrItsChildrenFormNoContacts) {
  auto* cc = Character("Chara", {0, 0, 0});
  auto* own = cc->GetGameObject().AddComponent<engine::SphereCollider>();
  own->SetIsTrigger(true);
  own->SetCenter({0, 1, 0});
  Box("Sensor", {0, 1, 0}, {2, 2, 2}, true, &cc->GetTransform());
  FixedStep(2);
  EXPECT_EQ(Physics().ContactCount(), 0u);
}

TEST_F(PhysicsTest, DisablingAColliderSendsExitsAtTheNextStep) {
  auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true);
  auto* blockLog = Log(block);
  auto* cc = Character("Chara", {0, 0, 0});
  auto* charaLog = Log(cc);
  FixedStep();
  block->SetEnabled(false);
  EXPECT_EQ(charaLog->events, (Events{"enter Block"}));  // not yet
  FixedStep();
  EXPECT_EQ(charaLog->events, (Events{"enter Block", "exit Block"}));
  // The block's object is still active: its other components hear of it too.
  EXPECT_EQ(blockLog->events, (Events{"enter Chara", "exit Chara"}));
  FixedStep(3);
  EXPECT_EQ(charaLog->events.size(), 2u);  // exactly once
  // Enabled again while still overlapping: a new contact.
  block->SetEnabled(true);
  FixedStep();
  EXPECT_EQ(charaLog->events, (Events{"enter Block", "exit Block", "enter Block"}));
}

TEST_F(PhysicsTest, DeactivatedObjectHearsNothingButItsPartnerGetsTheExit) {
  auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true);
  auto* blockLog = Log(block);
  auto* cc = Character("Chara", {0, 0, 0});
  auto* charaLog = Log(cc);
  FixedStep();
  block->GetGameObject().SetActive(false);
  FixedStep();
  EXPECT_EQ(charaLog->events, (Events{"enter Block", "exit Block"}));
  EXPECT_EQ(blockLog->events, (Events{"enter Chara"}));
}

TEST_F(PhysicsTest, DestroyedColliderSendsExitToTheSurvivorOnly) {
  auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true);
  auto* blockLog = Log(block);
  auto* cc = Character("Chara", {0, 0, 0});
  auto* charaLog = Log(cc);
  FixedStep();
  std::vector<std::string> blockEventsBeforeDeath;
  engine::Destroy(&block->GetGameObject());
  blockEventsBeforeDeath = blockLog->events;
  FixedStep(3);  // the object goes at the end of its frame; nothing may touch it afterwards
  EXPECT_EQ(charaLog->events, (Events{"enter Block", "exit Block"}));
  EXPECT_EQ(blockEventsBeforeDeath, (Events{"enter Chara"}));
  EXPECT_EQ(Physics().ColliderCount(), 1u);
  EXPECT_EQ(Physics().ContactCount(), 0u);
}

TEST_F(PhysicsTest, DisabledThenDestroyedStillTellsTheSurvivor) {
  auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true);
  auto* cc = Character("Chara", {0, 0, 0});
  auto* charaLog = Log(cc);
  FixedStep();
  block->SetEnabled(false);
  engine::Destroy(&block->GetGameObject());
  FixedStep(2);
  EXPECT_EQ(charaLog->events, (Events{"enter Block", "exit Block"}));
}

TEST_F(PhysicsTest, DestroyingTheMoverTellsTheTrigger) {
  auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true);
  auto* blockLog = Log(block);
  auto* cc = Character("Chara", {0, 0, 0});
  FixedStep();
  engine::Destroy(&cc->GetGameObject());
  FixedStep(2);
  EXPECT_EQ(blockLog->events, (Events{"enter Chara", "exit Chara"}));
}

TEST_F(PhysicsTest, SceneUnloadSendsNoExits) {
  World().SetSceneLoader([](engine::World&, engine::Scene&, const std::string&) { return engine::Status(); });
  auto* cc = Character("Chara", {0, 0, 0});
  engine::DontDestroyOnLoad(cc->GetGameObject());
  auto* charaLog = Log(cc);
  Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true);
  FixedStep();
  ASSERT_TRUE(World().LoadSceneNow("Next").Ok());
  FixedStep(2);
  EXPECT_EQ(charaLog->events, (Events{"enter Block"}));
  EXPECT_EQ(Physics().ColliderCount(), 1u);
  EXPECT_EQ(Physics().ContactCount(), 0u);
}

TEST_F(PhysicsTest, MovingAParentMovesItsCollidersInTheGrid) {
  // A field-like container built at the origin, then moved 100 m along +Z (as a stage layout does).
  engine::GameObject* field = Create("Field");
  auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true, &field->GetTransform());
  auto* blockLog = Log(block);
  auto* cc = Character("Chara", {0, 0, 100});
  FixedStep();
  EXPECT_TRUE(blockLog->events.empty());
  field->GetTransform().SetPosition({0, 0, 100});
  FixedStep();
  EXPECT_EQ(blockLog->events, (Events{"enter Chara"}));
  // Nothing is left at the old place.
  EXPECT_TRUE(Physics().OverlapSphere({0, 0.5f, 0}, 0.4f).empty());
  cc->GetTransform().SetPosition({0, 0, 0});
  FixedStep();
  EXPECT_EQ(blockLog->events, (Events{"enter Chara", "exit Chara"}));
}

TEST_F(PhysicsTest, ScaledTriggersTable) {
  struct Case {
    const char* what;
    glm::vec3 parentScale;
    float characterX;
    bool inside;
  } cases[] = {
      {"unscaled box out of reach", {1, 1, 1}, 1.2f, false},
      {"box scaled 4x along X reaches", {4, 1, 1}, 2.2f, true},
      {"box scaled 4x, beyond its half width", {4, 1, 1}, 2.6f, false},
      {"mirrored scale counts by size", {-3, 1, 1}, 1.8f, true},
  };
  for (const auto& c : cases) {
    engine::GameObject* parent = Create("Parent");
    parent->GetTransform().SetLocalScale(c.parentScale);
    auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, true, &parent->GetTransform());
    auto* log = Log(block);
    auto* cc = Character("Chara", {c.characterX, 0, 0});
    FixedStep();
    EXPECT_EQ(log->events.size(), c.inside ? 1u : 0u) << c.what;
    engine::Destroy(parent);
    engine::Destroy(&cc->GetGameObject());
    FixedStep();
  }
  // A sphere takes its largest scale axis; a scale change after registration is seen too.
  auto* ball = Create("Ball");
  auto* sphere = ball->AddComponent<engine::SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetRadius(0.5f);
  auto* log = Log(sphere);
  Character("Chara", {2.2f, 0, 0});
  FixedStep();
  EXPECT_TRUE(log->events.empty());
  ball->GetTransform().SetLocalScale({1, 4, 2});  // radius 2: reaches the capsule at 1.7
  FixedStep();
  EXPECT_EQ(log->events, (Events{"enter Chara"}));
}

TEST_F(PhysicsTest, StepWorkDoesNotGrowWithStaticBlocks) {
  for (int i = 0; i < 2000; ++i)
    Box("Block", {float(i % 20) - 10, 0.5f, float(i / 20)}, {0.8f, 0.8f, 0.8f}, true);
  auto* cc = Character("Chara", {0.5f, 0, -5});
  FixedStep();  // the first step meets everything once
  EXPECT_EQ(Physics().ColliderCount(), 2001u);
  int enters = 0;
  auto* log = Log(cc);
  for (int i = 0; i < 50; ++i) {
    cc->Move(glm::vec3(0, 0, 0.2f));
    FixedStep();
    EXPECT_EQ(Physics().LastStepUpdatedCount(), 1u);
  }
  for (const auto& e : log->events) enters += e.rfind("enter", 0) == 0;
  EXPECT_GT(enters, 3);
}

TEST_F(PhysicsTest, QueriesFindGroundAndRespectTriggers) {
  auto* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
  auto* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics().Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, zone);  // triggers are hit unless told otherwise
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  ASSERT_TRUE(Physics().Raycast({0, 10, 0}, {0, -2, 0}, hit, 100, engine::QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_FALSE(Physics().Raycast({30, 10, 0}, {0, -1, 0}, hit));  // off the edge
  EXPECT_FALSE(Physics().Raycast({0, 10, 0}, {0, -1, 0}, hit, 5));  // not far enough
  // A long ray across many cells still finds a far collider.
  auto* far = Box("Far", {0, 5, 400}, {1, 1, 1}, false);
  ASSERT_TRUE(Physics().Raycast({0, 5, -100}, {0, 0, 1}, hit, 1000, engine::QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 499.5f, 1e-3f);

  auto all = Physics().OverlapSphere({0, 0.2f, 0}, 0.5f);
  EXPECT_EQ(all.size(), 2u);
  auto solids = Physics().OverlapSphere({0, 0.2f, 0}, 0.5f, engine::QueryTriggers::Ignore);
  ASSERT_EQ(solids.size(), 1u);
  EXPECT_EQ(solids[0], ground);
}

}  // namespace
