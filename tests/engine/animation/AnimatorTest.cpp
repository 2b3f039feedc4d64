// Animator: continuing the current state, restarting at a given time, finding the layer of a
// state, layer weights, cross-fades, parameters, trigger transitions and authored layers.
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorLayerDesc;

// Puts an Animator on a fresh object, gives it commands and compares its clocks, weights and state
// names with expected values. Time moves only through Tick, where one step counts as 1/60 s, so
// expected times are tick counts divided by 60. Play and CrossFade change the current state at
// once, while a trigger waits for the next Tick. The tests start from a shared two-layer setup,
// except the last, which reads its layers from a template.
class AnimatorTest : public testing_support::EngineTest {
 protected:
  // The last two numbers of a layer are its starting weight and its state length in seconds. Tests
  // below depend on Base states lasting 1 s, Push lasting 0.5 s, and Push being found only on
  // Upper.
  Animator* MakeBody() {
    Animator* a = Create("Body")->AddComponent<Animator>();
    a->SetLayers({AnimatorLayerDesc{"Base", {"Idle", "Walk", "Run", "Jump"}, 1.0f, 1.0f},
                  AnimatorLayerDesc{"Upper", {"Push"}, 0.0f, 0.5f}});
    return a;
  }
};

TEST_F(AnimatorTest, LayersStartOnTheirEntryStateWithTheirWeights) {
  Animator* a = MakeBody();
  EXPECT_EQ(a->CurrentState(0), "Idle");
  EXPECT_EQ(a->CurrentState(1), "Push");
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
  // Only layers 0 and 1 exist, so asking for layer 2 must give an empty name.
  EXPECT_EQ(a->CurrentState(2), "");
  EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateContinuesIt) {
  Animator* a = MakeBody();
  ASSERT_TRUE(a->Play("Run"));
  Tick(30);  // half a second
  const float before = a->StateTime(0);
  EXPECT_NEAR(before, 0.5f, 1e-4);
  // The states call Play every physics step with the same name: the state must not restart.
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(a->Play("Run"));
    Tick();
  }
  // 30 and then 10 ticks give about 0.667 s; a restart on each call would leave only the last
  // tick's 1/60 s.
  EXPECT_NEAR(a->StateTime(0), before + 10.0f / 60.0f, 1e-4);
  EXPECT_NEAR(a->NormalizedTime(0), a->StateTime(0), 1e-6);  // state length 1 s
  // Another state restarts the clock.
  a->Play("Walk");
  EXPECT_EQ(a->CurrentState(0), "Walk");
  EXPECT_FLOAT_EQ(a->StateTime(0), 0.0f);
}

TEST_F(AnimatorTest, PlayWithATimeRestartsAtThatNormalisedTime) {
  Animator* a = MakeBody();
  a->Play("Push");
  Tick(12);
  // The 12 ticks put 0.2 s on the clock, so reading 0 shows that a given time overrides the rule
  // of continuing.
  a->Play("Push", 1, 0.0f);  // already playing, but a start time was asked for
  EXPECT_FLOAT_EQ(a->StateTime(1), 0.0f);
  a->Play("Push", 1, 1.0f);
  EXPECT_FLOAT_EQ(a->NormalizedTime(1), 1.0f);
  EXPECT_FLOAT_EQ(a->StateTime(1), 0.5f);  // that layer's states last 0.5 s
}

TEST_F(AnimatorTest, StatesArePlayedOnTheLayerThatHoldsThem) {
  Animator* a = MakeBody();
  // A layer of -1 searches the layers for the state. A changedLayer of -1 means both layers must
  // stay on their entry states.
  struct Case {
    const char* state;
    int layer;
    bool played;
    int changedLayer;
  } cases[] = {
      {"Push", -1, true, 1}, {"Run", -1, true, 0}, {"Push", 0, false, -1},
      {"Run", 1, false, -1}, {"Fly", -1, false, -1}, {"Jump", 0, true, 0},
  };
  for (const Case& c : cases) {
    // Setting the layers again puts both back on their entry states between rows. "Other" stands
    // before "Push" so that playing Push is a visible change.
    a->SetLayers({AnimatorLayerDesc{"Base", {"Idle", "Walk", "Run", "Jump"}, 1.0f, 1.0f},
                  AnimatorLayerDesc{"Upper", {"Other", "Push"}, 0.0f, 1.0f}});
    EXPECT_EQ(a->Play(c.state, c.layer), c.played) << c.state << " on " << c.layer;
    EXPECT_EQ(a->CurrentState(0), c.changedLayer == 0 ? c.state : "Idle") << c.state;
    EXPECT_EQ(a->CurrentState(1), c.changedLayer == 1 ? c.state : "Other") << c.state;
  }
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndUnknownLayersIgnored) {
  Animator* a = MakeBody();
  a->SetLayerWeight(1, 1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
  a->SetLayerWeight(1, 3.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
  a->SetLayerWeight(1, -1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
  a->SetLayerWeight(1, 0.25f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.25f);
  // Writing to layer 5 must neither create it nor touch layer 0; its weight reads as 0.
  a->SetLayerWeight(5, 1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(5), 0.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePreviousStateOverItsDuration) {
  Animator* a = MakeBody();
  ASSERT_TRUE(a->CrossFade("Run", 0.5f));
  EXPECT_EQ(a->CurrentState(0), "Run");
  EXPECT_EQ(a->PreviousState(0), "Idle");
  EXPECT_FLOAT_EQ(a->FadeProgress(0), 0.0f);
  // 15 ticks are 0.25 s, half of the 0.5 s fade. The next 15 finish it, and the previous state is
  // then forgotten.
  Tick(15);
  EXPECT_NEAR(a->FadeProgress(0), 0.5f, 1e-4);
  Tick(15);
  EXPECT_FLOAT_EQ(a->FadeProgress(0), 1.0f);
  EXPECT_EQ(a->PreviousState(0), "");
  // Fading to the current state continues it.
  const float t = a->StateTime(0);
  a->CrossFade("Run", 0.5f);
  EXPECT_FLOAT_EQ(a->StateTime(0), t);
  EXPECT_EQ(a->PreviousState(0), "");
}

TEST_F(AnimatorTest, TimeFollowsSpeedAndStandsStillAtTimeScaleZero) {
  Animator* a = MakeBody();
  a->SetSpeed(2.0f);
  Tick(30);
  EXPECT_NEAR(a->StateTime(0), 1.0f, 1e-4);
  // The scale is set by a static call and not on this animator, so the test puts it back to 1
  // itself.
  engine::Time::SetTimeScale(0.0f);
  Tick(30);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(a->StateTime(0), 1.0f, 1e-4);
}

TEST_F(AnimatorTest, ParametersAndTriggerTransitions) {
  Animator* a = MakeBody();
  EXPECT_FALSE(a->GetBool("Grounded"));
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
  a->SetBool("Grounded", true);
  a->SetFloat("Speed", 2.5f);
  EXPECT_TRUE(a->GetBool("Grounded"));
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);

  a->SetTriggerTransitions({{"Hop", "Jump"}});
  a->Play("Run");
  a->SetTrigger("Hop");
  a->SetTrigger("Wave");  // no transition uses it
  EXPECT_EQ(a->CurrentState(0), "Run");  // transitions run in the animator's update
  Tick();
  EXPECT_EQ(a->CurrentState(0), "Jump");
  EXPECT_FALSE(a->IsTriggerSet("Hop"));  // used up
  EXPECT_TRUE(a->IsTriggerSet("Wave"));  // stays until reset
  a->ResetTrigger("Wave");
  EXPECT_FALSE(a->IsTriggerSet("Wave"));
  // These ticks give Jump a clock above zero, so the plain Play that follows can be seen to
  // continue it.
  Tick(6);
  a->Play("Jump");
  EXPECT_GT(a->StateTime(0), 0.0f);
  a->SetTrigger("Hop");  // the transition restarts its state even when it is current
  Tick();
  // The transition sets the clock to 0 and the same update then advances it, hence one tick's time
  // and not 0.
  EXPECT_NEAR(a->StateTime(0), 1.0f / 60.0f, 1e-5);
}

TEST_F(AnimatorTest, AuthoredLayersComeFromTheTemplate) {
  // The type name "Animator" in the template is looked up in this registry, so registration comes
  // before Instantiate.
  engine::RegisterAnimationTypes(engine::TypeRegistry::Global());
  const engine::Json root = engine::Json::parse(R"({"$type": "Prefab", "name": "Body", "components": [{"type": "Animator",
      "layers": [{"name": "Base", "states": ["Idle", "Run"]},
                 {"name": "Upper", "states": ["Push"], "weight": 0, "stateLength": 2}],
      "triggerTransitions": [{"trigger": "Go", "state": "Run"}]}]})", nullptr, false);
  ASSERT_FALSE(root.is_discarded());
  const engine::Prefab prefab("Body", "Body.json", root);
  auto made = engine::Instantiate(prefab);
  ASSERT_TRUE(made) << made.ErrorMessage();
  Animator* a = made.Value()->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->LayerCount(), 2);
  EXPECT_EQ(a->CurrentState(0), "Idle");
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
  a->SetTrigger("Go");
  Tick(60);
  EXPECT_EQ(a->CurrentState(0), "Run");
  // Upper's states last 2 s, so 60 ticks reach 0.5, and the trigger that moved Base leaves this
  // clock running.
  EXPECT_NEAR(a->NormalizedTime(1), 0.5f, 1e-4);
}

}  // namespace
