// The sample walker: input normalisation, turning, walking on and off the ground tagged "Ground",
// and the road it records and draws off the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Screen.h"
#include "game/road/RoadSampleChara.h"
#include "tests/support/EngineFixture.h"

namespace {

using glm::vec2;
using glm::vec3;
using RoadSample::Chara;
using testing_support::EngineTest;

TEST(RoadSampleCharaInputTest, AnyDeflectionAboveTheDeadLengthIsAFullDirection) {
  struct Case {
    vec2 raw;
    vec2 expected;
  };
  const Case cases[] = {
      {{0, 0.001f}, {0, 1}}, {{0.3f, -0.4f}, {0.6f, -0.8f}}, {{3, 4}, {0.6f, 0.8f}},
      {{0, 0.000005f}, {0, 0}}, {{0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    const vec2 got = Chara::NormalizeInput(c.raw);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6f) << c.raw.x << "," << c.raw.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-6f) << c.raw.x << "," << c.raw.y;
  }
}

class RoadSampleCharaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* ground = Create("Ground");
    ground->SetTag("Ground");
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(vec3(20, 4, 2));  // z from -1 to 1

    auto* roadObject = Create("Road");
    auto* path = roadObject->AddComponent<engine::PathCreator>();
    drawer = roadObject->AddComponent<RoadMeshDrawer2>();
    drawer->SetPathCreator(path);

    auto* go = Create("Walker");
    go->GetTransform().SetPosition(vec3(0, 0, 0));
    go->AddComponent<engine::CharacterController>()->SetRadius(0.3f);
    walker = go->AddComponent<Chara>();
    walker->SetRoadMeshDrawer(drawer);
    Tick();
  }
  // One physics step of input followed by a frame, so trigger contacts are up to date.
  void Step(vec2 d) {
    walker->Move(d);
    Tick(2);
  }
  vec3 Position() const { return walker->GetTransform().Position(); }

  Chara* walker = nullptr;
  RoadMeshDrawer2* drawer = nullptr;
};

TEST_F(RoadSampleCharaTest, WalkingOnTheGroundRecordsNothing) {
  EXPECT_TRUE(walker->IsGround());
  for (int i = 0; i < 5; ++i) Step(vec2(0, 1));
  EXPECT_NEAR(Position().z, 5 * 5.0f * 0.02f, 1e-4f);  // move speed x physics step, per step
  EXPECT_TRUE(walker->IsGround());
  EXPECT_TRUE(walker->Points().empty());
  EXPECT_EQ(drawer->MeshHolder(), nullptr);
}

TEST_F(RoadSampleCharaTest, OffTheGroundTheWalkedPathBecomesARoad) {
  int steps = 0;
  while (walker->IsGround() && steps < 100) {
    Step(vec2(0, 1));
    ++steps;
  }
  ASSERT_FALSE(walker->IsGround());
  EXPECT_TRUE(walker->Points().empty());  // the step that left the ground was still on it

  const vec3 before = Position();
  walker->Move(vec2(0, 1));
  ASSERT_EQ(walker->Points().size(), 2u);  // before and after the first step off the ground
  EXPECT_EQ(walker->Points()[0], before);
  EXPECT_EQ(walker->Points()[1], Position());
  ASSERT_NE(drawer->GetMesh(), nullptr);
  EXPECT_FALSE(drawer->GetMesh()->vertices.empty());

  walker->Move(vec2(0, 1));
  EXPECT_EQ(walker->Points().size(), 3u);
  EXPECT_EQ(walker->Points().back(), Position());
  EXPECT_NEAR(drawer->Path()->positions.back().z, Position().z, 1e-4f);

  // A resting stick moves nothing and records nothing, off the ground too.
  const vec3 rest = Position();
  walker->Move(vec2(0, 0));
  EXPECT_EQ(Position(), rest);
  EXPECT_EQ(walker->Points().size(), 3u);

  // Back on the ground: the list is kept, and the next stretch continues it.
  walker->GetTransform().SetPosition(vec3(0, 0, 0));
  Tick(2);
  ASSERT_TRUE(walker->IsGround());
  Step(vec2(0, 1));
  EXPECT_EQ(walker->Points().size(), 3u);
}

TEST_F(RoadSampleCharaTest, TurnsTowardsTheInputByAtMostTheRotateSpeed) {
  walker->SetRotateSpeed(10.0f);  // 0.2 rad per step
  walker->Move(vec2(1, 0));
  const vec3 f = walker->GetTransform().Forward();
  EXPECT_NEAR(std::atan2(f.x, f.z), 0.2f, 1e-4f);
  EXPECT_NEAR(glm::length(Position()), 0.1f, 1e-4f);  // full speed along the new forward
  walker->SetRotateSpeed(200.0f);
  walker->Move(vec2(1, 0));
  EXPECT_NEAR(glm::distance(walker->GetTransform().Forward(), vec3(1, 0, 0)), 0.0f, 1e-5f);
}

// The walker reads its joystick itself every physics step and shows "Run" while it walks,
// "Idle" while the stick rests.
class RoadSampleCharaJoystickTest : public RoadSampleCharaTest {
 protected:
  void SetUp() override {
    RoadSampleCharaTest::SetUp();
    script = &engine->Of<engine::Input>().Scripted();
    auto* canvasObject = Create("Canvas");
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::Canvas>();
    stick = Create("Joystick", &canvasObject->GetTransform())->AddComponent<engine::Joystick>();
    anim = walker->GetGameObject().AddComponent<engine::Animator>();
    anim->SetLayers({{"Base", {"Idle", "Run"}}});
    walker->SetJoystick(stick);
    walker->SetAnim(anim);
    Tick();
  }
  engine::ScriptedInputBackend* script = nullptr;
  engine::Joystick* stick = nullptr;
  engine::Animator* anim = nullptr;
};

TEST_F(RoadSampleCharaJoystickTest, TheStickWalksItAtFullSpeedAndRestStopsIt) {
  const glm::vec2 center(200, 300);
  script->TouchDown(1, center);
  Tick();
  script->TouchMove(1, center + glm::vec2(0, 20));  // a quarter push, well past the dead zone
  Tick();
  ASSERT_GT(stick->Direction().y, 0.2f);
  ASSERT_LT(stick->Direction().y, 0.3f);
  const vec3 start = Position();
  const long stepsBefore = engine::Time::FixedStepCount();
  Tick(30);
  const long steps = engine::Time::FixedStepCount() - stepsBefore;
  ASSERT_GT(steps, 10);
  // Full speed along +Z whatever the deflection: 5 m/s per 0.02 s step.
  EXPECT_NEAR(Position().z - start.z, steps * 5.0f * 0.02f, 1e-3f);
  EXPECT_EQ(anim->CurrentState(), "Run");

  script->TouchUp(1);
  Tick(2);
  const vec3 rest = Position();
  Tick(10);
  EXPECT_EQ(Position(), rest);
  EXPECT_EQ(anim->CurrentState(), "Idle");
}

}  // namespace
