// The shipped stage: the authored description laid out from the shipped templates. Every field
// ends on a bridge handed to the first character and coloured with its material, end wall off,
// its start band across the movable width and its end at the field's far edge; the goal carries
// the "Goal" trigger; the block kinds have rising levels; the largest snowball fits on a deck.
#include <gtest/gtest.h>

#include <algorithm>

#include "StageFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/CharaParamData.h"
#include "game/stage/BridgeGimmick.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/StageManager.h"

namespace {

// Lays out the shipped stage description through StageManager::Init and checks the placed objects
// against the rules the game relies on. No temp asset root is set here, so loads go to the shipped
// templates and materials. One test walks from the manager down to fields, bridges, goal and
// arena; the other instantiates the block templates directly, without a stage.
class ShippedStage : public stage_tests::StageTest {};

TEST_F(ShippedStage, EveryFieldEndsOnABridgeOwnedByTheFirstCharacter) {
  auto stage = Db().LoadChecked<StageData>("Data/StageData");
  ASSERT_TRUE(stage.Ok()) << stage.ErrorMessage();
  // At least one field is needed, because the goal check further down reads Fields().back().
  ASSERT_GE(stage.Value()->Contents.size(), 1u);
  auto* manager = Create("Stage")->AddComponent<StageManager>();
  engine::Status s = manager->Init(*stage.Value(), {1, 2});
  ASSERT_TRUE(s.Ok()) << s.ErrorMessage();
  const auto chara1 = Db().Load<engine::Material>("Materials/Chara1");
  ASSERT_TRUE(chara1);

  ASSERT_EQ(manager->Fields().size(), stage.Value()->Contents.size());
  for (size_t i = 0; i < manager->Fields().size(); ++i) {
    SCOPED_TRACE(testing::Message() << "field " << i);
    Field* field = manager->Fields()[i].Get();
    EXPECT_GT(field->BlockContainer()->CreatedBlocks().size(), 0u);
    auto bridges = field->GetComponentsInChildren<BridgeGimmick>();
    // Exactly one bridge per field is required, and the fatal check guards the bridges[0] read
    // that follows.
    ASSERT_EQ(bridges.size(), 1u);
    BridgeGimmick* bridge = bridges[0];
    EXPECT_EQ(bridge->CharaId(), 1);
    EXPECT_EQ(bridge->GimmickType(), GimmickType::Bridge);
    ASSERT_NE(bridge->EndWall(), nullptr);
    EXPECT_FALSE(bridge->EndWall()->ActiveSelf());
    ASSERT_FALSE(bridge->Renderers().empty());
    // Materials are compared by identity, so this holds only if repeated loads of a path give the
    // same object.
    for (const auto& renderer : bridge->Renderers()) EXPECT_EQ(renderer->SharedMaterial(), chara1);

    ASSERT_NE(bridge->StartTransform(), nullptr);
    EXPECT_FLOAT_EQ(bridge->StartPosZ(), bridge->StartTransform()->Position().z);
    auto* startTrigger = bridge->StartTransform()->GetGameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(startTrigger, nullptr);
    EXPECT_TRUE(startTrigger->IsTrigger());
    EXPECT_EQ(startTrigger->Tag(), "GimmickStart");
    EXPECT_EQ(bridge->StartTransform()->Parent(), &bridge->GetTransform());  // direct child of its gimmick
    // The band has to cover MinX to MaxX, which lie inside the field's full width: a field 20 wide
    // has a movable range of -8 to 8.
    EXPECT_LE(startTrigger->Bounds().min.x, field->MinX());
    EXPECT_GE(startTrigger->Bounds().max.x, field->MaxX());
    EXPECT_LT(startTrigger->Bounds().max.z, field->MaxZ());

    ASSERT_NE(bridge->EndTransform(), nullptr);
    auto* endTrigger = bridge->EndTransform()->GetGameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(endTrigger, nullptr);
    EXPECT_EQ(endTrigger->Tag(), "GimmickEnd");
    // The trigger's near face, not its centre, has to sit on the field's far edge; the tolerance
    // absorbs rounding in authored positions.
    EXPECT_NEAR(endTrigger->Bounds().min.z, field->MaxZ(), 0.01f);
  }

  NormalGoal* goal = manager->Goal();
  ASSERT_NE(goal, nullptr);
  bool hasGoalTrigger = false;
  // The tagged trigger may sit on the goal itself or on a child, so the whole hierarchy is
  // searched and one match is enough.
  for (auto* box : goal->GetComponentsInChildren<engine::BoxCollider>())
    hasGoalTrigger = hasGoalTrigger || (box->IsTrigger() && box->Tag() == "Goal");
  EXPECT_TRUE(hasGoalTrigger);
  EXPECT_FLOAT_EQ(goal->GetTransform().Position().z, manager->Fields().back()->MaxZ());
  ASSERT_NE(manager->BattleField(), nullptr);
  ASSERT_NE(manager->BattleField()->Enemy(), nullptr);
  // The controller is null until the opponent is initialised, so this also shows that the manager
  // prepared the arena.
  EXPECT_NE(manager->BattleField()->Enemy()->Controller(), nullptr);
}

TEST_F(ShippedStage, BlockKindsNeedRisingLevels) {
  // Starting at -1 lets the first kind have level 0 under the strict comparison below.
  int previous = -1;
  for (int kind = 1; kind <= 4; ++kind) {
    auto made = engine::Instantiate("Prefabs/Item/FieldBlock" + std::to_string(kind));
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    FieldBlock* block = made.Value()->GetComponent<FieldBlock>();
    ASSERT_NE(block, nullptr);
    EXPECT_GT(block->Level(), previous);
    EXPECT_EQ(made.Value()->Tag(), "Block");
    previous = block->Level();
  }
  // The unnumbered template is used when block kinds are not random, so it has to exist beside the
  // four numbered ones.
  EXPECT_TRUE(Db().Load<engine::Prefab>("Prefabs/Item/FieldBlock"));
  // A gimmick given a character without a material keeps its old look and raises no error, so
  // absent materials are caught here.
  for (int id = 1; id <= 4; ++id) EXPECT_TRUE(Db().Load<engine::Material>("Materials/Chara" + std::to_string(id)));
}

// The bridge state rolls the ball along the middle of the deck: at its largest (the top row of
// the level table; the ball mesh is 1 m across at scale 1) it must pass between the rails.
TEST_F(ShippedStage, TheLargestSnowballFitsBetweenTheBridgeRails) {
  auto table = Db().LoadChecked<CharaParamData>("Data/CharaParamData");
  ASSERT_TRUE(table.Ok()) << table.ErrorMessage();
  float largest = 0.0f;
  for (const CharaParamDTO& row : table.Value()->Datas) largest = std::max(largest, row.SnowBallScale);
  auto made = engine::Instantiate("Prefabs/Gimmick/NormalBrigde");
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  engine::Transform* railL = made.Value()->GetTransform().Find("Road/RailL");
  engine::Transform* railR = made.Value()->GetTransform().Find("Road/RailR");
  ASSERT_NE(railL, nullptr);
  ASSERT_NE(railR, nullptr);
  const float inner = (railR->Position().x - 0.5f * railR->LossyScale().x) - (railL->Position().x + 0.5f * railL->LossyScale().x);
  EXPECT_GT(inner, 3.0f) << "the rails stand apart";
  EXPECT_LE(largest, inner - 0.2f) << "a ball of " << largest << " m between rails " << inner << " m apart";
}

}  // namespace
