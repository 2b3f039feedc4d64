// NormalState: turning at the general turning speed while running at the level's speed, the
// field's rectangle and height, the move score, block pickup by level and owner, and the step onto
// a bridge.
#include "game/core/states/NormalState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CharaScene.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace {

class NormalStateTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    CharaScene::SetUp();
    state.Init(Arguments());
    state.OnStart();
  }
  void Steps(int n, glm::vec2 dir) {
    for (int i = 0; i < n; ++i) state.OnUpdate(dir);
  }
  // Heading about +Y in radians, 0 along +Z, positive toward +X.
  float Heading() const { return std::atan2(Forward().x, Forward().z); }

  NormalState state;
};

TEST_F(NormalStateTest, TurnsAtTheTurningSpeedWhileRunningAlongItsFacing) {
  const glm::vec3 start = Position();
  glm::vec3 prev = start;
  for (int i = 1; i <= 30; ++i) {
    state.OnUpdate({1, 0});
    const float expected = std::min(i * chara_tests::kRotateSpeed * chara_tests::kStep, engine::kPi / 2);
    ASSERT_NEAR(Heading(), expected, 1e-4) << "step " << i;
    // Every step covers the level's speed along the new facing.
    const glm::vec3 moved = Position() - prev;
    ASSERT_NEAR(glm::length(moved), 5.0f * chara_tests::kStep, 1e-4) << "step " << i;
    ASSERT_NEAR(glm::dot(glm::normalize(moved), Forward()), 1.0f, 1e-4) << "step " << i;
    prev = Position();
  }
  // A quarter arc, not a straight line: it went forward while it turned toward +X.
  EXPECT_GT(Position().z - start.z, 0.3f);
  EXPECT_GT(Position().x - start.x, 0.3f);
  EXPECT_EQ(anim->CurrentState(0), "Run");
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(CharaView::kPushLayer), 1.0f);
}

TEST_F(NormalStateTest, AnyNonZeroInputRunsAtTheFullSpeedOfTheLevel) {
  struct Case {
    glm::vec2 dir;
    float addScore;  // raises the level first
    float speed;
  };
  const Case cases[] = {{{0, 1}, 0, 5}, {{0, 0.05f}, 0, 5}, {{0, 1}, 10, 6}, {{0, 0.05f}, 30, 7}};
  for (const Case& c : cases) {
    model = std::make_shared<CharaModel>(1, 0);
    model->SetField(0);
    model->AddScore(c.addScore);
    NormalState s;
    s.Init(Arguments());
    charaTransform->SetPosition({0, chara_tests::kStageY, 1});
    charaTransform->SetForward({0, 0, 1});
    s.OnStart();
    s.OnUpdate(c.dir);
    EXPECT_NEAR(Position().z - 1.0f, c.speed * chara_tests::kStep, 1e-5) << "score " << c.addScore;
  }
}

TEST_F(NormalStateTest, NoInputShowsIdleAndChangesNothing) {
  state.OnUpdate({0, 1});
  const glm::vec3 pos = Position();
  const glm::quat roll = rollRoot->LocalRotation();
  const float counted = state.ElaspDistance();
  state.OnUpdate({0.000001f, 0.000002f});  // squared length below 1e-10
  EXPECT_EQ(Position(), pos);
  EXPECT_EQ(rollRoot->LocalRotation(), roll);
  EXPECT_EQ(state.ElaspDistance(), counted);
  EXPECT_EQ(anim->CurrentState(0), "Idle");
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(CharaView::kPushLayer), 0.0f);
}

TEST_F(NormalStateTest, RollsTheSnowballTwoHundredDegreesPerSecond) {
  Steps(5, {0, 1});
  const float degrees = glm::degrees(glm::angle(rollRoot->LocalRotation()));
  EXPECT_NEAR(degrees, 200.0f * 5 * chara_tests::kStep, 1e-3);
}

TEST_F(NormalStateTest, StaysInsideTheFieldRectangleAtTheFieldsHeight) {
  struct Case {
    glm::vec3 from;
    glm::vec2 dir;
    glm::vec3 expected;  // NaN: not clamped on that axis
  };
  const float nan = std::nanf("");
  const float y = chara_tests::kStageY;
  const Case cases[] = {
      {{7.99f, y + 3, 10}, {1, 0}, {8, y, nan}},     // side edge, and back down to the field's height
      {{-7.99f, y, 10}, {-1, 0}, {-8, y, nan}},      // other side
      {{0, y, 39.99f}, {0, 1}, {0, y, 40}},           // the far edge
      {{0, y, 0.01f}, {0, -1}, {nan, y, 0.01f - 0.3f}}};  // no bound behind
  for (const Case& c : cases) {
    charaTransform->SetPosition(c.from);
    // Already facing the way the input points: no turning involved.
    charaTransform->SetForward({c.dir.x, 0, c.dir.y});
    state.OnStart();
    Steps(3, c.dir);
    const glm::vec3 p = Position();
    if (!std::isnan(c.expected.x)) {
      EXPECT_FLOAT_EQ(p.x, c.expected.x);
    }
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    if (!std::isnan(c.expected.z)) {
      EXPECT_NEAR(p.z, c.expected.z, 1e-4);
    }
  }
  // At the far edge it still moves sideways.
  charaTransform->SetPosition({0, y, 40});
  charaTransform->SetForward(glm::normalize(glm::vec3(1, 0, 1)));
  Steps(1, {1, 1});
  EXPECT_FLOAT_EQ(Position().z, 40.0f);
  EXPECT_GT(Position().x, 0.05f);
}

TEST_F(NormalStateTest, EarnsTheMoveScoreOncePerThresholdAndDropsTheRest) {
  // 5 m at 5 m/s: 50 steps of 0.1 m.
  Steps(49, {0, 1});
  EXPECT_FLOAT_EQ(model->Score().Value(), 0.0f);
  EXPECT_NEAR(state.ElaspDistance(), 4.9f, 1e-3);
  Steps(2, {0, 1});
  EXPECT_FLOAT_EQ(model->Score().Value(), 0.1f);
  EXPECT_LT(state.ElaspDistance(), 0.11f);

  // One step that covers 7 m awards once and restarts the count at 0, not at 2.
  state.OnStart();
  const float before = model->Score().Value();
  charaTransform->SetPosition(Position() + glm::vec3(0, 0, 6.9f));
  state.OnUpdate({0, 1});
  EXPECT_FLOAT_EQ(model->Score().Value(), before + 0.1f);
  EXPECT_EQ(state.ElaspDistance(), 0.0f);
}

TEST_F(NormalStateTest, PicksOnlyBlocksOfItsLevelAndItsOwn) {
  struct Case {
    int blockLevel;
    int owner;
    float charaScore;  // sets the character's level: 0 → 0, 10 → 1, 30 → 2
    bool picked;
    float gain;
  };
  const Case cases[] = {
      {0, 1, 0, true, 1},    {2, 1, 10, false, 0}, {2, 1, 30, true, 3}, {1, 2, 30, false, 0},
      {0, 0, 0, false, 0},   {-1, 1, 0, true, 1},  {5, 1, 0, false, 0},
  };
  for (const Case& c : cases) {
    model = std::make_shared<CharaModel>(1, 0);
    model->AddScore(c.charaScore);
    NormalState s;
    s.Init(Arguments());
    s.OnStart();
    FieldBlock* block = MakeBlock(c.blockLevel, c.owner);
    s.OnEnter(ColliderOf(block));
    EXPECT_EQ(block->IsPickedUp(), c.picked) << "block level " << c.blockLevel << " owner " << c.owner;
    EXPECT_FLOAT_EQ(model->Score().Value(), c.charaScore + c.gain) << "block level " << c.blockLevel;
  }
}

TEST_F(NormalStateTest, ABlockBeyondTheScoreListGivesTheLastEntryAndIsTakenOnce) {
  model->AddScore(100);  // level 2
  FieldBlock* block = MakeBlock(2, 1);
  general->ItemScores = {1, 2};
  state.OnEnter(ColliderOf(block));
  EXPECT_TRUE(block->IsPickedUp());
  EXPECT_FLOAT_EQ(model->Score().Value(), 102.0f);
  state.OnEnter(ColliderOf(block));  // its shrink is running: nothing more
  EXPECT_FLOAT_EQ(model->Score().Value(), 102.0f);
}

TEST_F(NormalStateTest, AnEmptyScoreListTakesTheBlockForNothing) {
  general->ItemScores.clear();
  FieldBlock* block = MakeBlock(0, 1);
  state.OnEnter(ColliderOf(block));
  EXPECT_TRUE(block->IsPickedUp());
  EXPECT_FLOAT_EQ(model->Score().Value(), 0.0f);
}

TEST_F(NormalStateTest, ALevelTwoBlockWaitsUntilTheCharacterHasLevelTwo) {
  model->AddScore(10);  // level 1
  FieldBlock* block = MakeBlock(2, 1);
  state.OnEnter(ColliderOf(block));
  EXPECT_FALSE(block->IsPickedUp());
  model->AddScore(20);  // level 2
  state.OnEnter(ColliderOf(block));
  EXPECT_TRUE(block->IsPickedUp());
}

TEST_F(NormalStateTest, StepsOntoItsOwnBridgeOnly) {
  model->SetState(CharaStateType::Normal);
  BridgeGimmick* bridge = Bridge();
  ASSERT_NE(bridge, nullptr);
  ASSERT_EQ(bridge->CharaId(), 1);

  // Somebody else's bridge: ignored, the gimmick slot stays as it was.
  auto other = std::make_shared<CharaModel>(2, 0);
  std::swap(model, other);
  NormalState s;
  s.Init(Arguments());
  s.OnEnter(BridgeTrigger("Start"));
  EXPECT_EQ(model->CurrentGimmick(), nullptr);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Ready);
  std::swap(model, other);

  state.OnEnter(BridgeTrigger("End"));  // not a start trigger
  EXPECT_EQ(model->CurrentGimmick(), nullptr);
  state.OnEnter(BridgeTrigger("Start"));
  EXPECT_EQ(model->CurrentGimmick(), bridge);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Bridge);
}

TEST_F(NormalStateTest, AGimmickOfAnotherKindIsRememberedButNotEntered) {
  engine::GameObject* g = Create("Gimmick");
  BaseGimmick* gimmick = g->AddComponent<BaseGimmick>();
  gimmick->Init(1);
  engine::GameObject* start = Create("Start", &g->GetTransform());
  start->SetTag("GimmickStart");
  start->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  model->SetState(CharaStateType::Normal);
  state.OnEnter(*start->GetComponent<engine::Collider>());
  EXPECT_EQ(model->CurrentGimmick(), gimmick);
  EXPECT_EQ(model->CurrentStateType().Value(), CharaStateType::Normal);
}

}  // namespace
