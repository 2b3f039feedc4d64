// BridgeState on the stage's initialised bridge: placement on the start point, walking straight
// along Z at its own speed, the step back off the start, and the end trigger with and without an
// after-gimmick, on the last field, and without any bridge at all.
#include "game/core/states/BridgeState.h"

#include <gtest/gtest.h>

#include "CharaScene.h"
#include "engine/math/Euler.h"
#include "game/stage/BaseAfterGimmick.h"

namespace {

// Opens the return check to the test, as a subclass may.
class TestBridgeState : public BridgeState {
 public:
  using BridgeState::CheckReturn;
};

class BridgeStateTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    CharaScene::SetUp();
    state.Init(Arguments());
  }
  // What the running state does at the start trigger.
  void Enter(glm::vec3 at) {
    charaTransform->SetPosition(at);
    model->SetCurrentGimmick(Bridge());
    model->SetState(CharaStateType::Bridge);
    state.OnStart();
  }
  float Yaw() const { return charaTransform->EulerAngles().y; }

  TestBridgeState state;
};

TEST_F(BridgeStateTest, EntryPutsTheCharacterOnTheStartPointKeepingItsHeight) {
  ASSERT_NE(Bridge(), nullptr);
  const glm::vec3 start = Bridge()->StartTransform()->Position();
  Enter({1.7f, 4.0f, start.z - 0.6f});  // touched the trigger off-centre
  EXPECT_EQ(state.Gimmick(), Bridge());
  EXPECT_FLOAT_EQ(Position().x, start.x);
  EXPECT_FLOAT_EQ(Position().z, start.z);
  EXPECT_FLOAT_EQ(Position().y, 4.0f);
}

TEST_F(BridgeStateTest, WalksStraightAlongZAtItsOwnSpeedByTheSignOfForward) {
  struct Case {
    glm::vec2 dir;
    float dz;   // per step
    float yaw;  // degrees
  };
  const Case cases[] = {{{1, 0}, 0.1f, 0}, {{0.2f, -0.01f}, -0.1f, 180}, {{-1, 0.5f}, 0.1f, 0}, {{0, -1}, -0.1f, 180}};
  model->AddScore(30);  // level 2 runs at 7 m/s; the bridge keeps its own 5 m/s
  for (const Case& c : cases) {
    Enter({0, chara_tests::kStageY, 0});
    const glm::vec3 before = Position();
    state.OnUpdate(c.dir);
    EXPECT_NEAR(Position().z - before.z, c.dz, 1e-5) << c.dir.x << "," << c.dir.y;
    EXPECT_FLOAT_EQ(Position().x, before.x);
    EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), c.yaw, 1e-3);
    EXPECT_EQ(anim->CurrentState(0), "Run");
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(CharaView::kPushLayer), 0.0f);  // no pushing pose on the bridge
  }
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
}

TEST_F(BridgeStateTest, NoInputStandsIdle) {
  Enter({0, chara_tests::kStageY, 0});
  const glm::vec3 before = Position();
  state.OnUpdate({0, 0});
  EXPECT_EQ(Position(), before);
  EXPECT_EQ(anim->CurrentState(0), "Idle");
}

TEST_F(BridgeStateTest, SteppingBackMoreThanAMarginBehindTheStartReturnsToRunning) {
  Enter({0, chara_tests::kStageY, 0});
  const float startZ = Bridge()->StartPosZ();
  struct Case {
    float z;
    bool returns;
  };
  const Case cases[] = {{startZ, false}, {startZ - 0.15f, false}, {startZ - 0.16f, true}};
  for (const Case& c : cases) {
    model->SetState(CharaStateType::Bridge);
    charaTransform->SetPosition({0, chara_tests::kStageY, c.z});
    state.CheckReturn();
    EXPECT_EQ(model->CurrentStateType().Value() == CharaStateType::Normal, c.returns) << c.z - startZ;
  }
  // Walking back does it too, and the character stays on its field with the gimmick kept.
  model->SetState(CharaStateType::Bridge);
  state.OnStart();
  for (int i = 0; i < 3 && model->CurrentStateType().Value() == CharaStateType::Bridge; ++i) state.OnUpdate({0, -1});
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 0);
  EXPECT_EQ(model->CurrentGimmick(), Bridge());
}

TEST_F(BridgeStateTest, TheEndTriggerClosesTheWallAndMovesOnToTheNextField) {
  engine::GameObject* wall = Bridge()->EndWall();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->ActiveSelf());  // the bridge's Init opened it
  Enter({0, chara_tests::kStageY, 0});
  state.OnEnter(BridgeTrigger("Start"));  // other tags: nothing
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
  state.OnEnter(BridgeTrigger("End"));
  EXPECT_TRUE(wall->ActiveSelf());
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 1);
  EXPECT_EQ(model->CurrentField(), stage->FieldAt(1));
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
}

TEST_F(BridgeStateTest, WithAnAfterGimmickTheEndTriggerOnlyClosesTheWall) {
  BaseAfterGimmick* after = Create("After")->AddComponent<BaseAfterGimmick>();
  Bridge()->SetAfterGimmick(after);
  Enter({0, chara_tests::kStageY, 0});
  state.OnEnter(BridgeTrigger("End"));
  EXPECT_TRUE(Bridge()->EndWall()->ActiveSelf());
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 0);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
}

TEST_F(BridgeStateTest, OnTheLastFieldTheEndTriggerReturnsToRunningOnTheSameField) {
  model->SetField(1);
  Enter({0, chara_tests::kStageY, 0});
  state.OnEnter(BridgeTrigger("End"));
  EXPECT_TRUE(Bridge()->EndWall()->ActiveSelf());
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 1);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
}

TEST_F(BridgeStateTest, WithoutABridgeTheEndTriggerStillMovesOn) {
  // The gimmick slot holds something that is not a bridge: nothing to place or check.
  BaseGimmick* notABridge = Create("Gimmick")->AddComponent<BaseGimmick>();
  charaTransform->SetPosition({3, chara_tests::kStageY, 2});
  model->SetCurrentGimmick(notABridge);
  model->SetState(CharaStateType::Bridge);
  state.OnStart();
  EXPECT_EQ(state.Gimmick(), nullptr);
  EXPECT_EQ(Position(), glm::vec3(3, chara_tests::kStageY, 2));
  charaTransform->SetPosition({3, chara_tests::kStageY, -50});
  state.OnUpdate({0, -1});  // no start point to step back from
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
  state.OnEnter(BridgeTrigger("End"));
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 1);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
  EXPECT_FALSE(Bridge()->EndWall()->ActiveSelf());  // not this state's bridge
}

}  // namespace
