// Crossing a bridge whose deck is built from the character's snow: what the crossing costs, where
// an unbuilt end stops the character, and that a built deck is never paid for twice.
#include <gtest/gtest.h>

#include <cmath>

#include "CharaScene.h"
#include "game/core/states/BridgeState.h"
#include "game/core/states/NormalState.h"
#include "game/stage/SnowBridgeGimmick.h"

namespace {

// Field 0's bridge: its deck root at z 36, 4 deep, so the deck ends at z 40 where field 1 begins;
// the start point is at z 36.5, so 3.5 m remain to build: four started metres.
constexpr float kStartZ = chara_tests::kBridgeZ + 0.5f;
constexpr float kDeckEndZ = chara_tests::kField0Depth;
constexpr int kPrice = 5;

class SnowBridgeCrossingTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    bridgeType = "SnowBridgeGimmick";
    CharaScene::SetUp();
    bridge = dynamic_cast<SnowBridgeGimmick*>(Bridge());
    ASSERT_NE(bridge, nullptr);
    bridge->SetScorePerMetre(kPrice);
    bridgeState.Init(Arguments());
    normalState.Init(Arguments());
  }
  // What the running state does at the start trigger.
  void Enter() {
    charaTransform->SetPosition({0, chara_tests::kStageY, kStartZ - 0.6f});
    model->SetCurrentGimmick(bridge);
    model->SetState(CharaStateType::Bridge);
    bridgeState.OnStart();
  }
  // Physics steps with `dir` while the character stays on the bridge (at most `steps`).
  void Walk(glm::vec2 dir, int steps) {
    for (int i = 0; i < steps && model->CurrentStateType().Value() == CharaStateType::Bridge; ++i)
      bridgeState.OnUpdate(dir);
  }
  float Score() const { return model->Score().Value(); }
  float DeckScale() const { return bridge->RoadRoot()->LocalScale().z; }

  SnowBridgeGimmick* bridge = nullptr;
  BridgeState bridgeState;
  NormalState normalState;
};

TEST_F(SnowBridgeCrossingTest, InitLeavesAnEmptyHiddenDeck) {
  EXPECT_FLOAT_EQ(bridge->StartPosZ(), kStartZ);
  EXPECT_FLOAT_EQ(bridge->MaxPosZ(), kStartZ);
  EXPECT_FLOAT_EQ(bridge->ProgressRate(), 0.0f);
  EXPECT_FLOAT_EQ(DeckScale(), 0.0f);
  EXPECT_FALSE(bridge->RoadRoot()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(bridge->DeckEndZ(), kDeckEndZ);
}

TEST_F(SnowBridgeCrossingTest, CrossingCostsTheMetresBuiltAndNoFurther) {
  model->AddScore(30);
  Enter();
  // The deck runs one lead ahead of the character; every metre it starts is paid on the spot.
  struct Case {
    int steps;  // more steps forward, 0.1 m each
    int metres;  // metres paid by then
  };
  const Case cases[] = {{0, 0}, {1, 2}, {4, 2}, {5, 2}, {6, 3}, {15, 4}, {20, 4}};
  for (const Case& c : cases) {
    Walk({0, 1}, c.steps);
    const float z = charaTransform->Position().z;
    EXPECT_EQ(bridge->PaidMetres(), c.metres) << "at z " << z;
    EXPECT_FLOAT_EQ(Score(), 30.0f - static_cast<float>(kPrice * c.metres)) << "at z " << z;
    if (c.metres > 0) {
      EXPECT_NEAR(bridge->MaxPosZ(), std::min(z + BridgeState::kDeckLead, kDeckEndZ), 1e-4) << "at z " << z;
      EXPECT_TRUE(bridge->RoadRoot()->GetGameObject().ActiveSelf());
      EXPECT_NEAR(DeckScale(), (bridge->MaxPosZ() - chara_tests::kBridgeZ) / 4.0f, 1e-4);
      EXPECT_NEAR(bridge->ProgressRate(), (bridge->MaxPosZ() - kStartZ) / (kDeckEndZ - kStartZ), 1e-4);
    }
  }
  EXPECT_FLOAT_EQ(bridge->ProgressRate(), 1.0f);
  EXPECT_FLOAT_EQ(bridge->ScoreSpent(), 4.0f * kPrice);
  // A whole deck no longer holds the character back; the rest of the crossing is free.
  Walk({0, 1}, 20);
  EXPECT_GT(charaTransform->Position().z, kDeckEndZ);
  EXPECT_FLOAT_EQ(Score(), 30.0f - 4.0f * kPrice);
  bridgeState.OnEnter(BridgeTrigger("End"));
  EXPECT_TRUE(bridge->IsComplete());
  EXPECT_FLOAT_EQ(DeckScale(), 1.0f);
  EXPECT_FLOAT_EQ(Score(), 30.0f - 4.0f * kPrice);
  EXPECT_EQ(model->CurrentFieldIndex().Value(), 1);
}

TEST_F(SnowBridgeCrossingTest, OutOfSnowTheDeckStopsAndTheCharacterCanOnlyGoBack) {
  struct Case {
    float score;
    int metres;  // the last one takes what is left
  };
  for (const Case c : {Case{0.0f, 0}, Case{7.0f, 2}, Case{10.0f, 2}}) {
    SCOPED_TRACE(c.score);
    bridge->Reset();
    model->RemoveScore(1000);
    model->AddScore(c.score);
    Enter();
    Walk({0, 1}, 100);
    ASSERT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
    EXPECT_FLOAT_EQ(Score(), 0.0f);
    EXPECT_EQ(bridge->PaidMetres(), c.metres);
    const float deckEnd = kStartZ + static_cast<float>(c.metres);
    EXPECT_NEAR(bridge->MaxPosZ(), deckEnd, 1e-4);
    // It stands a lead short of the end (at an empty deck it cannot leave the start point).
    EXPECT_NEAR(charaTransform->Position().z, std::max(kStartZ, deckEnd - BridgeState::kDeckLead), 1e-4);
    EXPECT_FALSE(bridge->IsComplete());
    // Back it goes, off the start and into running on the same field.
    Walk({0, -1}, 100);
    EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
    EXPECT_LT(charaTransform->Position().z, kStartZ - BridgeState::kReturnMargin);
    EXPECT_EQ(model->CurrentFieldIndex().Value(), 0);
  }
}

TEST_F(SnowBridgeCrossingTest, ABuiltDeckIsNotPaidTwice) {
  model->AddScore(12);  // enough for two metres and a part of a third
  Enter();
  Walk({0, 1}, 100);
  ASSERT_EQ(bridge->PaidMetres(), 3);
  ASSERT_FLOAT_EQ(Score(), 0.0f);
  Walk({0, -1}, 100);
  ASSERT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);

  // Fresh snow, and the character runs forward again: still inside the start trigger, so running
  // takes it back onto the bridge by itself; the built metres cost nothing.
  model->AddScore(30);
  normalState.OnStart();
  for (int i = 0; i < 100 && model->CurrentStateType().Value() == CharaStateType::Normal; ++i)
    normalState.OnUpdate({0, 1});
  ASSERT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
  bridgeState.OnStart();
  const float before = Score();
  Walk({0, 1}, 10);  // up to z 37.5 + lead: within the three paid metres
  EXPECT_FLOAT_EQ(Score(), before);
  Walk({0, 1}, 100);
  EXPECT_EQ(bridge->PaidMetres(), 4);
  EXPECT_FLOAT_EQ(Score(), before - kPrice) << "only the fourth metre is new";
  bridgeState.OnEnter(BridgeTrigger("End"));
  EXPECT_FLOAT_EQ(Score(), before - kPrice);
}

}  // namespace
