// The goal run's state: paying score over water by distance, the first step after an island, the
// ice roads it draws, the final jump with its two effect events, and the jump's end with the
// character.
#include <gtest/gtest.h>

#include <vector>

#include "CharaScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/rx/MessageBroker.h"
#include "game/core/states/GoalState.h"
#include "game/goal/GoalSceneEffectEvent.h"
#include "game/goal/IslandView.h"

namespace {

using glm::vec2;
using glm::vec3;

class GoalStateTest : public chara_tests::CharaScene {
 protected:
  void SetUp() override {
    CharaScene::SetUp();
    engine::MessageBroker::Of().Clear();
    engine::MessageBroker::Of()
        .Receive<GoalSceneEffectEvent>()
        .Subscribe([this](const GoalSceneEffectEvent& e) { events.push_back(e); });
    dir.Write("Materials/IceLine.json", R"({"$type": "Material", "name": "IceLine", "color": [0.8, 0.9, 1, 1]})");
    goal = std::make_shared<GoalSceneData>();
    goal->ScoreRemoveDistance = 1.0f;
    goal->ScoreRemoveValue = 2;
    parameter->SetGoalSceneData(goal);
    island = Create("Island");
    island->SetTag("Ground");
    auto* box = island->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({4, 4, 4});
    island->GetTransform().SetPosition({0, -50, 0});  // out of the way: contacts are handed over by hand
  }
  void TearDown() override {
    engine::MessageBroker::Of().Clear();
    CharaScene::TearDown();
  }
  // A goal character at level 0 with `score`, running `speed` metres per second.
  void StartWith(float score, float speed) {
    table->Datas[0].MoveSpeed = speed;
    model = std::make_shared<CharaModel>(1, 0);
    if (score > 0) model->AddScore(score);
    view->Init(model->CharaId());
    state.Init(Arguments());
    state.OnStart();
  }
  engine::Collider& Ground() { return *island->GetComponent<engine::Collider>(); }
  float Score() const { return model->Score().Value(); }

  std::shared_ptr<GoalSceneData> goal;
  engine::GameObject* island = nullptr;
  GoalState state;
  std::vector<GoalSceneEffectEvent> events;
};

TEST_F(GoalStateTest, PaysPerDistanceOverWaterAndJumpsInTheStepTheScoreRunsOut) {
  StartWith(5, 50);  // 1 m per physics step
  ASSERT_EQ(Score(), 5.0f);
  state.OnExit(Ground());
  ASSERT_FALSE(state.IsGround());
  const float expected[] = {3, 1, 0};
  for (int step = 0; step < 3; ++step) {
    EXPECT_FALSE(state.IsJump()) << "step " << step;
    state.OnUpdate(vec2(0, 1));
    EXPECT_EQ(Score(), expected[step]) << "step " << step;
  }
  EXPECT_TRUE(state.IsJump());
  // Once the score is used up, input moves nothing.
  const vec3 at = Position();
  state.OnUpdate(vec2(0, 1));
  EXPECT_EQ(Position(), at);
}

TEST_F(GoalStateTest, OnAnIslandNothingIsPaidAndTheFirstStepOverWaterAfterItPaysAtOnce) {
  StartWith(9, 5);  // 0.1 m per step
  state.OnUpdate(vec2(0, 1));  // on the island: no payment
  EXPECT_EQ(Score(), 9.0f);
  state.OnExit(Ground());
  state.OnUpdate(vec2(0, 1));  // 0.2 m from the start: below the 1 m threshold
  EXPECT_EQ(Score(), 9.0f);
  EXPECT_NEAR(state.ElaspDistance(), 0.2f, 1e-5f);
  state.OnEnter(Ground());
  for (int i = 0; i < 15; ++i) state.OnUpdate(vec2(0, 1));  // 1.5 m on the island, unpaid
  EXPECT_EQ(Score(), 9.0f);
  state.OnExit(Ground());
  state.OnUpdate(vec2(0, 1));  // measured from the last step over water: 1.6 m, + 0.2 m counted
  EXPECT_EQ(Score(), 7.0f);
  EXPECT_EQ(state.ElaspDistance(), 0.0f);
}

TEST_F(GoalStateTest, CrossingLandingAndLeavingMakesTwoIceRoadsInOrder) {
  StartWith(50, 5);
  const vec3 start = Position();
  state.OnExit(Ground());
  state.OnUpdate(vec2(0, 1));
  ASSERT_EQ(state.Roads().size(), 1u);
  engine::LineRenderer* first = state.Roads()[0].Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject().Name(), "Road_0");
  EXPECT_EQ(first->GetTransform().Parent(), nullptr);
  EXPECT_EQ(first->TextureMode(), engine::LineTextureMode::Tile);
  ASSERT_NE(first->SharedMaterial(), nullptr);
  EXPECT_EQ(first->SharedMaterial()->Name(), "IceLine");
  ASSERT_EQ(first->PositionCount(), 2);
  EXPECT_EQ(first->GetPosition(0), Position());  // the count has just set the previous position
  // The second point follows the top of the ball, at the character's height.
  const vec3 top = ball->TopPoint()->Position();
  EXPECT_EQ(first->GetPosition(1), vec3(top.x, Position().y, top.z));
  EXPECT_NE(first->GetPosition(0), start);

  state.OnUpdate(vec2(0, 1));
  EXPECT_EQ(first->PositionCount(), 3);
  EXPECT_EQ(state.CurrentRoad(), first);

  state.OnEnter(Ground());
  state.OnUpdate(vec2(0, 1));
  EXPECT_EQ(state.CurrentRoad(), nullptr);
  EXPECT_EQ(first->PositionCount(), 3);  // kept, no longer extended

  state.OnExit(Ground());
  state.OnUpdate(vec2(0, 1));
  ASSERT_EQ(state.Roads().size(), 2u);
  EXPECT_EQ(state.Roads()[1]->GetGameObject().Name(), "Road_1");
  EXPECT_EQ(state.CurrentRoad(), state.Roads()[1].Get());
}

// The layers of an object and everything under it, depth-first.
std::vector<int> LayersUnder(const engine::GameObject& object) {
  std::vector<int> layers{object.Layer()};
  for (engine::GameObject* child : object.Children()) {
    const std::vector<int> below = LayersUnder(*child);
    layers.insert(layers.end(), below.begin(), below.end());
  }
  return layers;
}

void SetLayerUnder(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (engine::GameObject* child : object.Children()) SetLayerUnder(*child, layer);
}

// The jump, the sink and its events; at the splash the character and its ball leave the outlined
// layer (8), since the outline would show through the sea.
TEST_F(GoalStateTest, TheJumpLandsTenTimesTheLastInputAheadAndSinksWithBothEventsAtTheLandingPoint) {
  SetLayerUnder(*chara, 8);
  StartWith(2, 50);
  state.OnExit(Ground());
  state.OnUpdate(vec2(0.5f, 0));  // pays 2: the jump starts with the half-pushed input
  ASSERT_TRUE(state.IsJump());
  const vec3 takeOff = Position();
  const vec3 landing = takeOff + vec3(5, -1, 0);
  EXPECT_EQ(anim->CurrentState(), "Jump");
  EXPECT_FALSE(trail->Emitting()) << "the snow trail stops as the ball leaves the water";

  state.OnExit(Ground());  // leaving ground during the jump keeps the flag as it was
  state.OnEnter(Ground());
  state.OnExit(Ground());
  EXPECT_TRUE(state.IsGround());

  RunSeconds(1.0);
  // Halfway (linear ease): half the drop below take-off plus the 3 m hop.
  EXPECT_NEAR(Position().y, takeOff.y - 0.5f + 3.0f, 0.05f);
  EXPECT_NEAR(Position().x, takeOff.x + 2.5f, 0.05f);
  RunSeconds(0.9);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(LayersUnder(*chara), std::vector<int>(LayersUnder(*chara).size(), 8)) << "outlined in the air";
  RunSeconds(0.15);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Type(), GoalEffectType::WaterFall);
  for (int layer : LayersUnder(*chara)) EXPECT_NE(layer, 8) << "outlined under the sea";
  EXPECT_NEAR(glm::distance(events[0].Pos(), landing), 0.0f, 1e-5f);
  RunSeconds(0.4);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].Type(), GoalEffectType::WaterBubble);
  EXPECT_NEAR(glm::distance(events[1].Pos(), landing), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(Position(), vec3(landing.x, -4, landing.z)), 0.0f, 1e-4f);
}

// An island in the way stops the jump short: the character comes down in the water before it
// (its trigger clear of the island), never on it nor beyond it, and the island is not entered.
TEST_F(GoalStateTest, TheJumpComesDownInTheSeaShortOfAnIslandInItsWay) {
  StartWith(2, 50);
  const vec3 start = Position();
  // An island whose near edge lies 6 m ahead: a full jump (10 m) would come down on it.
  island->GetComponent<engine::BoxCollider>()->SetSize({10, 2, 8});
  island->GetTransform().SetPosition(start + vec3(0, 0, 10));
  state.OnExit(Ground());
  state.OnUpdate(vec2(0, 1));
  ASSERT_TRUE(state.IsJump());
  const vec3 takeOff = Position();
  RunSeconds(2.5);
  ASSERT_EQ(events.size(), 2u);
  const vec3 landing = events[0].Pos();
  EXPECT_NEAR(landing.x, takeOff.x, 1e-4f);
  EXPECT_GT(landing.z, takeOff.z + 3.0f) << "it still jumps forward";
  // Its trigger (0.85 m around a point 0.3 m ahead) stays off the island's near edge at z + 6.
  EXPECT_LE(landing.z + 0.3f + 0.85f, start.z + 6.0f);
  EXPECT_GT(landing.z + 0.3f + 0.85f, start.z + 6.0f - 0.2f) << "as far as the water allows";
  EXPECT_NEAR(Position().y, -4.0f, 1e-4f);
}

TEST_F(GoalStateTest, TheJumpDiesWithTheCharacter) {
  StartWith(2, 50);
  state.OnExit(Ground());
  state.OnUpdate(vec2(0, 1));
  ASSERT_TRUE(state.IsJump());
  RunSeconds(0.5);
  engine::Destroy(chara);
  Tick();
  RunSeconds(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(state.JumpSequence().IsActive());
}

TEST_F(GoalStateTest, WaitsForAPushThenKeepsRollingInTheLastDirection) {
  StartWith(9, 5);  // level 0: 0.1 m per step
  const vec3 start = Position();
  for (int i = 0; i < 3; ++i) state.OnUpdate(vec2(0, 0));
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(anim->CurrentState(), "Idle");
  // The body rides on top of the ball.
  EXPECT_NEAR(glm::distance(view->GetTransform().Position(), ball->TopPoint()->Position()), 0.0f, 1e-5f);

  state.OnUpdate(vec2(0, 1));
  EXPECT_EQ(anim->CurrentState(), "Circus");
  const vec3 afterPush = Position();
  EXPECT_NEAR(afterPush.z - start.z, 0.1f, 1e-5f);
  state.OnUpdate(vec2(0, 0));  // released: the same direction again
  EXPECT_NEAR(Position().z - afterPush.z, 0.1f, 1e-5f);
  EXPECT_EQ(state.PrevDir(), vec2(0, 1));
}

TEST_F(GoalStateTest, AScoreOfZeroNeverMoves) {
  StartWith(0, 5);
  state.OnExit(Ground());
  for (int i = 0; i < 5; ++i) state.OnUpdate(vec2(0, 1));
  EXPECT_EQ(Position(), charaTransform->Position());
  EXPECT_FALSE(state.IsJump());
  EXPECT_TRUE(state.Roads().empty());
}

TEST_F(GoalStateTest, LandingOnAnIslandLightsItUp) {
  dir.Write("Materials/Goal/Island_02.json", R"({"$type": "Material", "color": [0.6, 0.3, 0.3, 1]})");
  auto* islandView = island->AddComponent<IslandView>();
  islandView->SetScoreRate(2);
  auto* renderer = island->AddComponent<engine::MeshRenderer>();
  islandView->SetRenderer(renderer);
  islandView->Init();
  StartWith(50, 5);
  state.OnExit(Ground());
  state.OnEnter(Ground());
  EXPECT_TRUE(state.IsGround());
  EXPECT_EQ(renderer->GetMaterial()->Color(), engine::HSVToRGB(0.0f, 0.5f * 1.2f, 1.0f));
}

}  // namespace
