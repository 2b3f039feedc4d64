// Stage layout: field depths and bounds, goal and arena placement, the switch to the arena, and
// stages naming templates that do not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StageFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/stage/StageManager.h"

namespace {

// Lays out small stages from templates written to a temp folder and checks where StageManager puts
// the parts. Init places the fields one behind the other by their depth, then the goal behind the
// last one, and keeps the arena switched off until EnterBattle. Everything placed hangs under a
// separate root, so its child count shows what a failed Init leaves behind. Templates have to be
// written before Init is called, since that is when they are loaded.
class Stages : public stage_tests::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    UseTempAssets();
    WriteAll();
    root = &Create("Root")->GetTransform();
    manager = Create("Stage")->AddComponent<StageManager>();
    manager->SetRoot(root);
  }
  void WriteAll() {
    // The depth here is 40 although the name suggests otherwise, so the layout passes only if it
    // reads the field's own depth.
    WriteField("Prefabs/Field/Normal_20x15", 20.0f, 40.0f);
    WriteField("Prefabs/Field/Snow_01", 20.0f, 30.0f);
    // This is the one field with a grid, 2 by 2, and so the one that needs the block template.
    WriteField("Prefabs/Field/Dirt_01", 16.0f, 12.0f, 2, 2);
    WriteBlock("Prefabs/Item/FieldBlock", 0);
    WriteGoal("Prefabs/Goal/NormalGoal");
    WriteArena("Prefabs/BattleField/NormalBattleField");
  }
  static StageData Stage(std::initializer_list<FieldName> names) {
    StageData data;
    for (FieldName n : names) data.Contents.push_back(StageContentData{n});
    return data;
  }
  engine::Transform* root = nullptr;
  StageManager* manager = nullptr;
};

TEST_F(Stages, FieldsFollowOneAnotherAndTheGoalComesLast) {
  ASSERT_TRUE(manager->Init(Stage({FieldName::Normal_20x15, FieldName::Snow_01}), {1}).Ok());
  ASSERT_EQ(manager->Fields().size(), 2u);
  Field* first = manager->FieldAt(0);
  Field* second = manager->FieldAt(1);
  EXPECT_EQ(first->GetTransform().Parent(), root);
  EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
  // The second field begins where the first one's depth of 40 ends, and its own 30 puts its far
  // edge, and the goal, at 70.
  EXPECT_EQ(second->GetTransform().LocalPosition(), glm::vec3(0, 0, 40));
  EXPECT_FLOAT_EQ(first->MaxZ(), 40.0f);
  EXPECT_FLOAT_EQ(second->MaxZ(), 70.0f);
  // There is no limit towards the start of the stage, so a field bounds movement only at its far
  // edge and its sides.
  EXPECT_EQ(second->MinZ(), -std::numeric_limits<float>::infinity());
  // Half the width of 20, less a margin of 2 on each side, leaves -8 to 8.
  EXPECT_FLOAT_EQ(second->MinX(), -8.0f);
  EXPECT_FLOAT_EQ(second->MaxX(), 8.0f);
  ASSERT_NE(manager->Goal(), nullptr);
  EXPECT_EQ(manager->Goal()->GetTransform().LocalPosition(), glm::vec3(0, 0, 70));
  // An index past the end or below zero gives null rather than an error.
  EXPECT_EQ(manager->FieldAt(2), nullptr);
  EXPECT_EQ(manager->FieldAt(-1), nullptr);
}

TEST_F(Stages, BoundsComeFromTheFieldsWorldPosition) {
  // The root is moved before Init so that local and world positions differ; bounds built from
  // local ones would miss the 5 and the 100.
  root->SetPosition({5.0f, 0.0f, 100.0f});
  ASSERT_TRUE(manager->Init(Stage({FieldName::Dirt_01}), {1}).Ok());
  Field* field = manager->FieldAt(0);
  EXPECT_FLOAT_EQ(field->MinX(), 5.0f - 8.0f + 2.0f);
  EXPECT_FLOAT_EQ(field->MaxX(), 5.0f + 8.0f - 2.0f);
  EXPECT_FLOAT_EQ(field->MaxZ(), 112.0f);
  EXPECT_EQ(field->BlockContainer()->CreatedBlocks().size(), 4u);  // the field's grid was laid out
}

TEST_F(Stages, ArenaWaitsSwitchedOffAtTheOriginUntilTheBattle) {
  ASSERT_TRUE(manager->Init(Stage({FieldName::Normal_20x15, FieldName::Snow_01}), {1}).Ok());
  BattleField* arena = manager->BattleField();
  ASSERT_NE(arena, nullptr);
  // The arena shares the origin with the first field, which is why the two are not active at the
  // same time.
  EXPECT_EQ(arena->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
  EXPECT_FALSE(arena->GetGameObject().ActiveSelf());
  ASSERT_NE(arena->Enemy(), nullptr);
  EXPECT_NE(arena->Enemy()->Controller(), nullptr);  // the opponent was prepared
  // The second round shows that entering the battle again keeps the same state instead of toggling
  // it.
  for (int round = 0; round < 2; ++round) {
    manager->EnterBattle();
    for (const auto& field : manager->Fields()) EXPECT_FALSE(field->GetGameObject().ActiveSelf());
    EXPECT_TRUE(arena->GetGameObject().ActiveSelf());
    EXPECT_TRUE(manager->Goal()->GetGameObject().ActiveSelf());
  }
}

TEST_F(Stages, ABattleStageEndsInTheArenaWithNoGoalGate) {
  StageData data = Stage({FieldName::Normal_20x15, FieldName::Snow_01});
  data.Battle.IsBattleStage = true;
  ASSERT_TRUE(manager->Init(data, {1}).Ok());
  EXPECT_TRUE(manager->IsBattleStage());
  EXPECT_EQ(manager->Goal(), nullptr);
  ASSERT_NE(manager->BattleField(), nullptr);
  EXPECT_FALSE(manager->BattleField()->GetGameObject().ActiveSelf());
  EXPECT_EQ(root->ChildCount(), 4u);  // two fields, the trigger across the run's end, the arena
  engine::GameObject* gate = manager->BattleGate();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->CompareTag("BattleGate"));
  EXPECT_EQ(gate->GetTransform().LocalPosition(), glm::vec3(0, 0, 70));
  auto* trigger = gate->GetComponent<engine::BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->IsTrigger());
  manager->EnterBattle();
  EXPECT_FALSE(gate->ActiveSelf());

  // Laying out a gate stage afterwards forgets the battle flag and places the gate again.
  ASSERT_TRUE(manager->Init(Stage({FieldName::Normal_20x15}), {1}).Ok());
  EXPECT_FALSE(manager->IsBattleStage());
  EXPECT_NE(manager->Goal(), nullptr);
  EXPECT_EQ(manager->BattleGate(), nullptr);
}

TEST_F(Stages, TheArenaIsMovedToWhereThePlayerEnters) {
  ASSERT_TRUE(manager->Init(Stage({FieldName::Normal_20x15}), {1}).Ok());
  root->SetPosition({0, 1, 0});
  BattleField* arena = manager->BattleField();
  manager->PlaceArena({3, 1, 25});
  // The test arena marks no enter point: the arena's own position is where the player enters.
  EXPECT_EQ(arena->PlayerEnterPosition(), glm::vec3(3, 1, 25));
  EXPECT_EQ(arena->PlayerStandPosition(), glm::vec3(4, 1, 28));
}

TEST_F(Stages, NoContentsPlacesOnlyTheGoalAtTheStart) {
  ASSERT_TRUE(manager->Init(StageData{}, {1}).Ok());
  EXPECT_TRUE(manager->Fields().empty());
  EXPECT_EQ(manager->Goal()->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
}

TEST_F(Stages, MissingTemplatesAreErrorsNamingMemberAndPathAndLeaveNothingPlaced) {
  struct Case {
    const char* name;
    const char* removeFile;
    const char* member;
    const char* path;
  };
  // Dirt_01 is the second entry, hence index 1 in the field case. In the block case the failure
  // comes from that field's grid, after the first field's template was found, so errors are
  // covered at different depths of the layout.
  const Case cases[] = {
      {"field", "Prefabs/Field/Dirt_01.json", "StageData.Contents[1].FieldName", "Prefabs/Field/Dirt_01"},
      {"goal", "Prefabs/Goal/NormalGoal.json", "StageData.Goal.GoalName", "Prefabs/Goal/NormalGoal"},
      {"arena", "Prefabs/BattleField/NormalBattleField.json", "StageData.Battle.FieldName",
       "Prefabs/BattleField/NormalBattleField"},
      {"block", "Prefabs/Item/FieldBlock.json", "BlockPrefabPath", "Prefabs/Item/FieldBlock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back the file that the previous case removed, so that exactly one template is absent
    // each time.
    WriteAll();
    std::filesystem::remove(dir.Path() / c.removeFile);
    // Drops what is already loaded; otherwise the removed template could still be served from
    // memory and Init would succeed.
    Db().Clear();
    engine::Status s = manager->Init(Stage({FieldName::Normal_20x15, FieldName::Dirt_01}), {1});
    ASSERT_FALSE(s.Ok());
    EXPECT_NE(s.ErrorMessage().find(c.member), std::string::npos) << s.ErrorMessage();
    EXPECT_NE(s.ErrorMessage().find(std::string("'") + c.path + "'"), std::string::npos) << s.ErrorMessage();
    // Whichever part fails, the root must be empty and the manager's references cleared. The same
    // manager goes on to the next case, so leftovers would show up there too.
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_TRUE(manager->Fields().empty());
    EXPECT_EQ(manager->Goal(), nullptr);
    EXPECT_EQ(manager->BattleField(), nullptr);
  }
}

TEST_F(Stages, EmptyCharacterListIsAnError) {
  // This field's grid is 0 by 0, so the empty list is refused even though no block needs an owner.
  engine::Status s = manager->Init(Stage({FieldName::Normal_20x15}), {});
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("charaIds"), std::string::npos);
  EXPECT_EQ(root->ChildCount(), 0u);
}

}  // namespace

namespace {

// The stage's generated blocks are counted field by field before each field lays out its grid: the
// field that would take the stage past the limit is refused, and the half-built layout is removed.
TEST_F(Stages, AStagePastTheTotalBlockLimitIsRefusedAndNothingStays) {
  WriteField("Prefabs/Field/Snow_01", 20.0f, 30.0f, 1000, 100);  // 100,000 blocks alone
  const struct {
    std::initializer_list<FieldName> names;
    bool accepted;
  } cases[] = {
      {{FieldName::Dirt_01, FieldName::Dirt_01}, true},  // 8 blocks
      {{FieldName::Dirt_01, FieldName::Snow_01}, false},  // 100,004: just past
      {{FieldName::Dirt_01, FieldName::Snow_01, FieldName::Snow_01}, false},
  };
  for (const auto& c : cases) {
    engine::Status s = manager->Init(Stage(c.names), {1});
    EXPECT_EQ(s.Ok(), c.accepted) << s.ErrorMessage();
    if (c.accepted) continue;
    EXPECT_NE(s.ErrorMessage().find("StageData.Contents[1].FieldName"), std::string::npos) << s.ErrorMessage();
    EXPECT_NE(s.ErrorMessage().find("100004 blocks, above the limit of 100000"), std::string::npos) << s.ErrorMessage();
    EXPECT_TRUE(manager->Fields().empty());
    EXPECT_EQ(root->ChildCount(), 0u);
  }
  // Far past: a stage of 1000 such fields stops at the second one, before any grid is laid out.
  StageData far;
  far.Contents.assign(1000, StageContentData{FieldName::Snow_01});
  engine::Status s = manager->Init(far, {1});
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("StageData.Contents[1].FieldName"), std::string::npos) << s.ErrorMessage();
  EXPECT_NE(s.ErrorMessage().find("200000 blocks, above the limit of 100000"), std::string::npos) << s.ErrorMessage();
  EXPECT_EQ(root->ChildCount(), 0u);
  // At the limit: exactly 100,000 blocks pass the stage's count. Laying out that many blocks is too
  // slow for a unit test, so the block template is missing here: the error that stops the layout is
  // the template's, not the limit's, and nothing stays placed.
  std::filesystem::remove(dir.Path() / "Prefabs/Item/FieldBlock.json");
  Db().Clear();
  s = manager->Init(Stage({FieldName::Snow_01}), {1});
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("BlockPrefabPath"), std::string::npos) << s.ErrorMessage();
  EXPECT_EQ(s.ErrorMessage().find("limit"), std::string::npos) << s.ErrorMessage();
  EXPECT_TRUE(manager->Fields().empty());
  EXPECT_EQ(root->ChildCount(), 0u);
}

}  // namespace
