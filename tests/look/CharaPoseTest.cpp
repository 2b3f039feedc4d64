// The procedural poses: which way each limb points in each state (checked in world terms, so a
// flipped sign shows), the stride's rhythm, the pushing arms laid over the base pose, and the
// component turning the limb pivots on top of their rest rotations with a blend on state switches.
#include "game/core/CharaPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Euler.h"
#include "game/core/CharaPoseAnimator.h"
#include "tests/support/EngineFixture.h"

namespace {

// Where a limb hanging straight down (its pivot at the top) points after turning by `degrees`.
glm::vec3 HangingLimbDirection(const glm::vec3& degrees) { return engine::EulerToQuat(degrees) * glm::vec3(0, -1, 0); }
// Where the top of an upright body points after turning by `degrees`.
glm::vec3 UpDirection(const glm::vec3& degrees) { return engine::EulerToQuat(degrees) * glm::vec3(0, 1, 0); }

const CharaPoseTiming kTiming;

TEST(CharaPoseTest, RunStrideSwingsLegsInOppositionAndEachArmAgainstItsLeg) {
  const float quarter = kTiming.StrideSeconds * 0.25f;  // the left leg at its front-most point
  const CharaPose p = BaseStatePose("Run", quarter, kTiming);
  EXPECT_GT(HangingLimbDirection(p.LegL).z, 0.4f) << "left leg forward";
  EXPECT_LT(HangingLimbDirection(p.LegR).z, -0.4f) << "right leg back";
  EXPECT_LT(HangingLimbDirection(p.ArmL).z, -0.3f) << "left arm back, against the left leg";
  EXPECT_GT(HangingLimbDirection(p.ArmR).z, 0.3f) << "right arm forward";
  EXPECT_GT(UpDirection(p.Body).z, 0.05f) << "body leans into the run";
  EXPECT_GT(p.Lift, 0.0f);

  // Half a stride later the sides have swapped; a whole stride later the pose repeats.
  const CharaPose half = BaseStatePose("Run", quarter + kTiming.StrideSeconds * 0.5f, kTiming);
  EXPECT_NEAR(half.LegL.x, p.LegR.x, 1e-3f);
  EXPECT_NEAR(half.ArmR.x, p.ArmL.x, 1e-3f);
  const CharaPose again = BaseStatePose("Run", quarter + kTiming.StrideSeconds, kTiming);
  EXPECT_NEAR(again.LegL.x, p.LegL.x, 1e-3f);
  EXPECT_NEAR(again.Lift, p.Lift, 1e-4f);
}

TEST(CharaPoseTest, EachStateHasItsOwnSilhouette) {
  struct Case {
    const char* state;
    float time;
    float minLegSwing;    // |LegL.x| at least
    float armLSideways;   // x of the left arm's direction: below this (out to the left) when < 0
    float armRSideways;   // x of the right arm's direction: above this when > 0
    float armsUp;         // y of both arms' directions at least (-1 = hanging)
  };
  const Case cases[] = {
      {"Circus", 0.0f, 0.0f, -0.9f, 0.9f, -0.3f},   // arms out like a balance bar
      {"Jump", 1.0f, 40.0f, 0.0f, 0.0f, 0.7f},      // arms raised over the head, a knee up
      {"Idle", 0.6f, 0.0f, 0.0f, 0.0f, -1.0f},      // arms hang
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const CharaPose p = BaseStatePose(c.state, c.time, kTiming);
    const glm::vec3 armL = HangingLimbDirection(p.ArmL);
    const glm::vec3 armR = HangingLimbDirection(p.ArmR);
    EXPECT_GE(std::abs(p.LegL.x), c.minLegSwing);
    if (c.armLSideways < 0) {
      EXPECT_LT(armL.x, c.armLSideways);
    }
    if (c.armRSideways > 0) {
      EXPECT_GT(armR.x, c.armRSideways);
    }
    EXPECT_GE(armL.y, c.armsUp);
    EXPECT_GE(armR.y, c.armsUp);
  }
  // Idle stays close to rest but breathes.
  const CharaPose inhale = BaseStatePose("Idle", kTiming.BreathSeconds * 0.25f, kTiming);
  const CharaPose exhale = BaseStatePose("Idle", kTiming.BreathSeconds * 0.75f, kTiming);
  EXPECT_GT(inhale.Lift, 0.0f);
  EXPECT_LT(exhale.Lift, 0.0f);
  EXPECT_LT(HangingLimbDirection(inhale.ArmL).y, -0.95f);
  // Arm wrestling: the right arm reaches forward over the table, the left stays low.
  const CharaPose wrestle = BaseStatePose("ArmWrestling", 0.1f, kTiming);
  EXPECT_GT(HangingLimbDirection(wrestle.ArmR).z, 0.9f);
  EXPECT_LT(HangingLimbDirection(wrestle.ArmL).y, -0.8f);
}

TEST(CharaPoseTest, UnknownStatesStandAtRest) {
  for (const char* state : {"", "Dance", "run"}) {
    SCOPED_TRACE(state);
    const CharaPose p = BaseStatePose(state, 0.37f, kTiming);
    EXPECT_EQ(p.ArmL, glm::vec3(0));
    EXPECT_EQ(p.LegR, glm::vec3(0));
    EXPECT_EQ(p.Body, glm::vec3(0));
    EXPECT_EQ(p.Lift, 0.0f);
  }
}

TEST(CharaPoseTest, PushingArmsReachForwardByTheLayerWeight) {
  const float t = kTiming.StrideSeconds * 0.25f;
  const CharaPose run = BaseStatePose("Run", t, kTiming);
  const CharaPose none = WithPushArms(run, 0.0f, t, kTiming);
  EXPECT_EQ(none.ArmL, run.ArmL);
  EXPECT_EQ(none.ArmR, run.ArmR);

  const CharaPose full = WithPushArms(run, 1.0f, t, kTiming);
  for (const glm::vec3& arm : {full.ArmL, full.ArmR}) {
    const glm::vec3 d = HangingLimbDirection(arm);
    EXPECT_GT(d.z, 0.9f) << "arms straight ahead onto the ball";
    EXPECT_LT(std::abs(d.y), 0.3f);
  }
  EXPECT_GT(HangingLimbDirection(full.ArmL).x, 0.0f) << "hands close in towards the middle";
  EXPECT_LT(HangingLimbDirection(full.ArmR).x, 0.0f);
  EXPECT_EQ(full.LegL, run.LegL) << "legs keep running";

  const CharaPose half = WithPushArms(run, 0.5f, t, kTiming);
  EXPECT_NEAR(half.ArmL.x, (run.ArmL.x + full.ArmL.x) * 0.5f, 1e-3f);
  EXPECT_EQ(WithPushArms(run, 7.0f, t, kTiming).ArmL, full.ArmL) << "weights clamp to 1";
}

class CharaPoseAnimatorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* view = Create("View");
    anim = view->AddComponent<engine::Animator>();
    anim->SetLayers({engine::AnimatorLayerDesc{"Base", {"Idle", "Run", "Circus", "Jump"}, 1.0f, 1.0f},
                     engine::AnimatorLayerDesc{"Push", {"Push"}, 0.0f, 1.0f}});
    engine::Transform* root = &view->GetTransform();
    body = &Create("Body", root)->GetTransform();
    body->SetLocalPosition({0, 0.2f, 0});
    auto limb = [&](const char* name) { return &Create(name, body)->GetTransform(); };
    armL = limb("ArmL");
    armR = limb("ArmR");
    legL = limb("LegL");
    legR = limb("LegR");
    armR->SetLocalEulerAngles(kArmRRest);  // an authored rest turn the pose goes on top of
    pose = view->AddComponent<CharaPoseAnimator>();
    pose->SetParts({nullptr, body, nullptr, armL, armR, legL, legR});  // animator: the one on the object
  }
  static void ExpectTurned(const engine::Transform* t, const glm::quat& rest, const glm::vec3& degrees) {
    const glm::quat want = rest * engine::EulerToQuat(degrees);
    EXPECT_GT(std::abs(glm::dot(t->LocalRotation(), want)), 0.9999f)
        << "wanted " << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  const glm::vec3 kArmRRest{0, 0, 10};
  engine::Animator* anim = nullptr;
  engine::Transform *body = nullptr, *armL = nullptr, *armR = nullptr, *legL = nullptr, *legR = nullptr;
  CharaPoseAnimator* pose = nullptr;
};

TEST_F(CharaPoseAnimatorTest, PosesTheLimbsFromTheCurrentStateOnTopOfTheirRest) {
  Tick(1);
  anim->Play("Run");
  RunSeconds(0.5);  // past the switch blend
  const CharaPose want = BaseStatePose("Run", anim->StateTime(0), kTiming);
  ExpectTurned(legL, glm::quat(1, 0, 0, 0), want.LegL);
  ExpectTurned(legR, glm::quat(1, 0, 0, 0), want.LegR);
  ExpectTurned(armR, engine::EulerToQuat(kArmRRest), want.ArmR);
  EXPECT_NEAR(body->LocalPosition().y, 0.2f + want.Lift, 1e-4f);

  // The stride moves on with the state's time.
  const glm::quat before = legL->LocalRotation();
  Tick(7);
  EXPECT_LT(std::abs(glm::dot(before, legL->LocalRotation())), 0.9999f);
}

TEST_F(CharaPoseAnimatorTest, PushLayerWeightBringsTheArmsForwardSmoothly) {
  Tick(1);
  anim->Play("Run");
  RunSeconds(0.5);
  EXPECT_LT(HangingLimbDirection(pose->CurrentPose().ArmL).z, 0.9f);
  anim->SetLayerWeight(1, 1.0f);
  Tick(1);
  const float firstFrame = HangingLimbDirection(pose->CurrentPose().ArmL).z;
  EXPECT_LT(firstFrame, 0.9f) << "no snap on the first frame";
  RunSeconds(0.3);
  EXPECT_GT(HangingLimbDirection(pose->CurrentPose().ArmL).z, 0.9f);
  EXPECT_GT(HangingLimbDirection(pose->CurrentPose().ArmR).z, 0.9f);
  // Weight back to 0: the arms swing with the stride again.
  anim->SetLayerWeight(1, 0.0f);
  RunSeconds(0.3);
  const CharaPose want = BaseStatePose("Run", anim->StateTime(0), kTiming);
  EXPECT_NEAR(pose->CurrentPose().ArmL.x, want.ArmL.x, 1e-3f);
}

TEST_F(CharaPoseAnimatorTest, StateSwitchBlendsFromTheShownPoseThenFollowsTheNewState) {
  Tick(1);
  anim->Play("Circus");
  RunSeconds(0.5);
  const float armsOut = pose->CurrentPose().ArmL.z;
  ASSERT_LT(armsOut, -50.0f);
  anim->Play("Idle");
  Tick(1);
  const float blended = pose->CurrentPose().ArmL.z;
  EXPECT_LT(blended, -50.0f * 0.5f) << "one frame after the switch the arms are still mostly out";
  EXPECT_GT(blended, armsOut - 15.0f);
  RunSeconds(0.2);
  const CharaPose idle = BaseStatePose("Idle", anim->StateTime(0), kTiming);
  EXPECT_NEAR(pose->CurrentPose().ArmL.z, idle.ArmL.z, 1e-3f);
}

TEST_F(CharaPoseAnimatorTest, ALimbTurnedByOthersIsPosedAgainThoughItsAnglesHoldStill) {
  // A limb whose angles do not change is left as it is, unless something else turned or moved it
  // since: then the pose puts it back.
  Tick(1);
  anim->Play("Idle");
  RunSeconds(0.5);
  const CharaPose held = pose->CurrentPose();
  ASSERT_EQ(held.LegL, glm::vec3(0)) << "the idle legs stand still";
  legL->SetLocalEulerAngles({40, 0, 0});
  body->SetLocalPosition({0, 3, 0});
  Tick(1);
  ExpectTurned(legL, glm::quat(1, 0, 0, 0), pose->CurrentPose().LegL);
  EXPECT_NEAR(body->LocalPosition().y, 0.2f + pose->CurrentPose().Lift, 1e-4f);
}

TEST_F(CharaPoseAnimatorTest, WithoutAStateMachineTheBodyStaysAtRest) {
  engine::GameObject* bare = Create("Bare");
  engine::Transform* leg = &Create("Leg", &bare->GetTransform())->GetTransform();
  leg->SetLocalEulerAngles({5, 0, 0});
  const glm::quat rest = leg->LocalRotation();
  CharaPoseAnimator* lonely = bare->AddComponent<CharaPoseAnimator>();
  lonely->SetParts({nullptr, nullptr, nullptr, nullptr, nullptr, leg, nullptr});
  RunSeconds(0.5);
  EXPECT_GT(std::abs(glm::dot(rest, leg->LocalRotation())), 0.99999f);
  EXPECT_EQ(lonely->CurrentPose().LegL, glm::vec3(0));
}

}  // namespace
