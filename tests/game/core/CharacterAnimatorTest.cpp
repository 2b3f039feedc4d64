// CharacterAnimator: finds the state machine on its object or among its children once, forwards
// every call to it, and does nothing without one.
#include "game/core/CharacterAnimator.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

// Supplies a two-layer state machine. No state name occurs in both layers, so a Play that names no
// layer has just one place where it can land.
class CharacterAnimatorTest : public testing_support::EngineTest {
 protected:
  engine::Animator* AddMachine(engine::GameObject* g) {
    auto* a = g->AddComponent<engine::Animator>();
    a->SetLayers({engine::AnimatorLayerDesc{"Base", {"Idle", "ArmWrestling"}, 1.0f, 1.0f},
                  engine::AnimatorLayerDesc{"Arm", {"Rest", "Pull"}, 1.0f, 1.0f}});
    return a;
  }
};

TEST_F(CharacterAnimatorTest, FindsTheMachineOnItsObjectOrFirstChild) {
  engine::GameObject* enemy = Create("Enemy");
  engine::GameObject* child = Create("Body", &enemy->GetTransform());
  engine::Animator* inChild = AddMachine(child);
  // The holder is added after the machine because it searches at creation; in the reverse order it
  // would stay empty.
  CharacterAnimator* holder = enemy->AddComponent<CharacterAnimator>();
  EXPECT_EQ(holder->Animator(), inChild);

  engine::GameObject* other = Create("Other");
  engine::Animator* own = AddMachine(other);
  // Both candidates exist before the holder does, so this shows that the object's own machine wins
  // over a child's.
  AddMachine(Create("Body", &other->GetTransform()));
  EXPECT_EQ(other->AddComponent<CharacterAnimator>()->Animator(), own);
}

TEST_F(CharacterAnimatorTest, ForwardsToTheMachine) {
  engine::GameObject* enemy = Create("Enemy");
  engine::Animator* a = AddMachine(enemy);
  a->SetTriggerTransitions({{"StartArmWrestling", "ArmWrestling"}});
  CharacterAnimator* holder = enemy->AddComponent<CharacterAnimator>();

  holder->SetTrigger("StartArmWrestling");
  // The trigger's transition is checked after a step, while Play below must show its state at
  // once.
  Tick();
  EXPECT_EQ(a->CurrentState(0), "ArmWrestling");
  holder->Play("Pull");
  EXPECT_EQ(a->CurrentState(1), "Pull");
  // Moves Pull's time away from 0; otherwise the restart check would pass even if nothing
  // restarted.
  Tick(30);
  holder->Play("Pull", 1, 0);  // explicit start time: restarts
  EXPECT_FLOAT_EQ(a->StateTime(1), 0.0f);
  holder->CrossFade("Idle", 0.2f);
  // The fade has only begun, so the state being left is still held as the previous one.
  EXPECT_EQ(a->PreviousState(0), "ArmWrestling");
  holder->SetFloat("Power", 0.75f);
  EXPECT_FLOAT_EQ(a->GetFloat("Power"), 0.75f);
  holder->SetApplyMotion(true);
  EXPECT_TRUE(a->ApplyRootMotion());
}

TEST_F(CharacterAnimatorTest, WithoutAMachineNothingHappens) {
  CharacterAnimator* holder = Create("Empty")->AddComponent<CharacterAnimator>();
  EXPECT_EQ(holder->Animator(), nullptr);
  // Both forms of Play are called, with and without a layer and start time, since each has to cope
  // with the null machine.
  holder->Play("Idle");
  holder->Play("Idle", 0, 0);
  holder->CrossFade("Idle", 0.1f);
  holder->SetFloat("x", 1.0f);
  holder->SetTrigger("t");
  holder->SetApplyMotion(true);
  // A machine added later is not picked up: the lookup happened at creation.
  AddMachine(&holder->GetGameObject());
  EXPECT_EQ(holder->Animator(), nullptr);
}

}  // namespace
