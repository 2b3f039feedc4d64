// The tuning records: defaults of fresh records, the authored data files loading through the
// asset database with sensible values, bad data naming file and member, and the parameter
// singleton getting its assets from a template's fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "game/GameTypes.h"
#include "game/core/CharaService.h"
#include "game/core/Parameter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Tests the tuning records from three sides: as freshly built objects, as small JSON documents
// written to a temporary directory, and as the authored files under SNOWROLL_ASSET_ROOT. The
// fixture starts the engine first and then registers the game and render types, so that documents
// can be turned into those types when a test loads them. A fixture test fills or picks a
// directory, makes it the asset root and only then loads by a path without extension, so
// "Data/General" finds Data/General.json. The result holds either the record or an error text, and
// later checks read only the side that was asserted first.
class DataAssetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameCoreTypes(engine::TypeRegistry::Global());
    // The general data names its damage material.
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
  }
  engine::AssetDatabase& Assets() { return engine->Of<engine::AssetDatabase>(); }
};

// Needs no engine, as the records are built directly. The same values fill in for members a
// document leaves out, so changing a default also changes what such documents load as.
TEST(DataDefaults, FreshRecordsHoldTheStatedDefaults) {
  const GeneralData g;
  EXPECT_EQ(g.RotateSpeed, 0.0f);
  EXPECT_TRUE(g.ItemScores.empty());
  EXPECT_FLOAT_EQ(g.PlayerMoveScore, 0.1f);
  EXPECT_FLOAT_EQ(g.PlayerMoveScoreDistance, 5.0f);
  // Count first, then value: six entries of 3.0. Braces would make a list of the two numbers 6 and
  // 3 instead.
  EXPECT_EQ(g.ItemMassByLevel, std::vector<float>(6, 3.0f));
  EXPECT_EQ(g.PlayerMuscleRateCameraMoveEase, engine::Ease::Unset);
  EXPECT_FLOAT_EQ(g.ItemJumpDuration, 0.65f);
  EXPECT_FLOAT_EQ(g.BattleShakeHandsMotionDuration, 0.5f);
  EXPECT_FLOAT_EQ(g.BattleLoseCamSwitchDelay, 0.5f);
  EXPECT_FLOAT_EQ(g.PlayerMuscleRateCameraMoveFactor, 1.0f);
  EXPECT_FALSE(g.StartCameraEnabled);
  EXPECT_EQ(g.BlackoutEase, engine::Ease::InOutSine);
  EXPECT_EQ(g.BlackoutColor, engine::Color(0.0f));
  EXPECT_TRUE(g.OverlapSE);
  EXPECT_TRUE(g.PickUpSEName.empty());
  EXPECT_EQ(g.DamageMaterial, nullptr);
  EXPECT_FLOAT_EQ(g.PlayTime, 5.0f);

  const CharaParamDTO row;
  EXPECT_EQ(row.Level, 0);
  EXPECT_FLOAT_EQ(row.Mass, 100.0f);
  EXPECT_FLOAT_EQ(row.FOV, 40.0f);
  EXPECT_EQ(row.FollowOffset, glm::vec3(0.0f, 6.07f, -4.88f));
  EXPECT_EQ(row.TrackedObjectOffset, glm::vec3(0.0f, 2.2f, 0.0f));

  const GoalSceneData goal;
  EXPECT_EQ(goal.StartCharaLevel, 0);
  EXPECT_FLOAT_EQ(goal.ScoreRemoveDistance, 1.0f);
  EXPECT_EQ(goal.ScoreRemoveValue, 2);

  const FieldSettingData setting;
  EXPECT_EQ(setting.PositionRandomValue, glm::vec3(2.0f, 0.0f, 2.0f));
  EXPECT_EQ(setting.BlockPrefabPath, "Prefabs/Item/FieldBlock");
  EXPECT_FALSE(setting.IsFieldBlockRandom);
  EXPECT_TRUE(StageData().Contents.empty());
  EXPECT_TRUE(CharaParamData().Datas.empty());
}

TEST_F(DataAssetsTest, MissingMembersTakeTheRecordDefaults) {
  testing_support::TempDir dir;
  dir.Write("Data/General.json", R"({"$type": "GeneralData", "PlayTime": 12})");
  dir.Write("Data/Stage.json", R"({"$type": "StageData", "Contents": [{"FieldName": "Dirt_01"}]})");
  Assets().SetRoot(dir.Str());

  auto general = Assets().LoadChecked<GeneralData>("Data/General");
  ASSERT_TRUE(general) << general.ErrorMessage();
  GeneralData expected;
  expected.PlayTime = 12.0f;
  // Compares the written form of both records, so a difference in any written member shows up
  // without listing them here. PlayTime is the one member set on both sides, 12 in each.
  EXPECT_EQ(engine::WriteRecord(*general.Value()), engine::WriteRecord(expected));

  auto stage = Assets().LoadChecked<StageData>("Data/Stage");
  ASSERT_TRUE(stage) << stage.ErrorMessage();
  ASSERT_EQ(stage.Value()->Contents.size(), 1u);
  EXPECT_EQ(stage.Value()->Contents[0].FieldName, FieldName::Dirt_01);
  EXPECT_EQ(stage.Value()->Contents[0].GimmickSize, GimmickSizeType::None);
  // The document has neither a Setting nor a Battle object, so whole nested records fall back to
  // their defaults too, just like GimmickSize inside the list entry above.
  EXPECT_EQ(stage.Value()->Setting.BlockPrefabPath, "Prefabs/Item/FieldBlock");
  EXPECT_FALSE(stage.Value()->Battle.IsBattleStage);
}

// Battle sets only IsBattleStage. The arena's FieldName is left out and comes from the default, so
// a stage can ask for an arena without naming one.
TEST_F(DataAssetsTest, AStageEndsInTheArenaWhenItsBattleSaysSo) {
  testing_support::TempDir dir;
  dir.Write("Data/Stage.json",
            R"({"$type": "StageData", "Contents": [{"FieldName": "Normal_20x15"}], "Battle": {"IsBattleStage": true}})");
  Assets().SetRoot(dir.Str());
  auto stage = Assets().LoadChecked<StageData>("Data/Stage");
  ASSERT_TRUE(stage) << stage.ErrorMessage();
  EXPECT_TRUE(stage.Value()->Battle.IsBattleStage);
  EXPECT_EQ(stage.Value()->Battle.FieldName, BattleFieldName::NormalBattleField);
}

struct BadDocument {
  const char* type;
  const char* text;
  std::vector<std::string> mentions;  // beside the file name
};

TEST_F(DataAssetsTest, BadDataNamesFileMemberAndExpectation) {
  // A misspelt enum value must be answered with a valid name as well: "Bouncy" with OutQuad,
  // Normal_20x16 with Normal_20x15. StartCharLevel is an unknown member, which is an error and not
  // skipped. The last document breaks off after a comma, so there is no member to name and only
  // the file is expected.
  const std::vector<BadDocument> cases = {
      {"GeneralData", R"({"$type": "GeneralData", "PlayerMuscleRateCameraMoveEase": "Bouncy"})",
       {"PlayerMuscleRateCameraMoveEase", "Bouncy", "OutQuad"}},
      {"GeneralData", R"({"$type": "GeneralData", "PlayTime": "thirty"})", {"PlayTime"}},
      {"GeneralData", R"({"$type": "GeneralData", "ItemScores": [1, "two"]})", {"ItemScores"}},
      {"StageData", R"({"$type": "StageData", "Contents": [{"FieldName": "Normal_20x16"}]})",
       {"FieldName", "Normal_20x15"}},
      {"CharaParamData", R"({"$type": "CharaParamData", "Datas": [{"Level": "zero"}]})", {"Level"}},
      {"GoalSceneData", R"({"$type": "GoalSceneData", "StartCharLevel": 3})", {"StartCharLevel"}},
      {"GeneralData", R"({"$type": "GeneralData", "PlayTime": 30,)", {}},
  };
  int n = 0;
  for (const BadDocument& c : cases) {
    testing_support::TempDir dir;
    // Gives Bad0, Bad1 and so on, so the name searched for in the error belongs to this document
    // alone.
    const std::string name = "Bad" + std::to_string(n++);
    dir.Write("Data/" + name + ".json", c.text);
    Assets().SetRoot(dir.Str());
    std::string error;
    // LoadChecked needs its type at compile time, so the type text picks a branch. Wrapping it in
    // std::string compares the characters, where two plain pointers would compare addresses.
    if (std::string(c.type) == "GeneralData") {
      auto r = Assets().LoadChecked<GeneralData>("Data/" + name);
      ASSERT_FALSE(r) << c.text;
      error = r.ErrorMessage();
    } else if (std::string(c.type) == "StageData") {
      auto r = Assets().LoadChecked<StageData>("Data/" + name);
      ASSERT_FALSE(r) << c.text;
      error = r.ErrorMessage();
    } else if (std::string(c.type) == "CharaParamData") {
      auto r = Assets().LoadChecked<CharaParamData>("Data/" + name);
      ASSERT_FALSE(r) << c.text;
      error = r.ErrorMessage();
    } else {
      // Takes every type text not matched above, so a row of a further type needs its own branch
      // or it is read as GoalSceneData.
      auto r = Assets().LoadChecked<GoalSceneData>("Data/" + name);
      ASSERT_FALSE(r) << c.text;
      error = r.ErrorMessage();
    }
    EXPECT_NE(error.find(name), std::string::npos) << error;
    for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
  }
}

TEST_F(DataAssetsTest, AuthoredFilesLoadWithAPleasantLevelCurve) {
  Assets().SetRoot(SNOWROLL_ASSET_ROOT);
  auto charas = Assets().LoadChecked<CharaParamData>("Data/CharaParamData");
  ASSERT_TRUE(charas) << charas.ErrorMessage();
  // Refers into the record held by charas, which must stay in scope because the goal check below
  // uses the rows again.
  const auto& rows = charas.Value()->Datas;
  ASSERT_GE(rows.size(), 6u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Level, static_cast<int>(i)) << "levels are consecutive from 0";
    // Row 0 has no row before it, so it must leave the loop body before rows[i - 1] is read.
    if (i == 0) {
      EXPECT_EQ(rows[i].Score, 0.0f) << "a play starts at level 0 and never reads -1";
      continue;
    }
    const CharaParamDTO& a = rows[i - 1];
    const CharaParamDTO& b = rows[i];
    EXPECT_GT(b.Score, a.Score) << "row " << i;
    EXPECT_GT(b.SnowBallScale, a.SnowBallScale) << "row " << i;
    EXPECT_GT(b.MoveSpeed, a.MoveSpeed) << "row " << i;
    // Compared by length, since the components may differ in sign: the default (0, 6.07, -4.88) is
    // about 7.79 long.
    EXPECT_GT(glm::length(b.FollowOffset), glm::length(a.FollowOffset)) << "row " << i;
    // Each step costs at least as much score as the one before: the curve does not flatten.
    if (i >= 2) {
      // Scores 0, 10, 25 pass, as the step of 15 is at least 10; 0, 10, 18 fail with a step of 8.
      // It takes three rows, hence i >= 2.
      EXPECT_GE(b.Score - a.Score, a.Score - rows[i - 2].Score) << "row " << i;
    }
    // From a speed of 4 the next row may reach 5 but not 5.1.
    EXPECT_LE(b.MoveSpeed / a.MoveSpeed, 1.25f) << "no sudden jump in speed at row " << i;
  }

  auto general = Assets().LoadChecked<GeneralData>("Data/GeneralData");
  ASSERT_TRUE(general) << general.ErrorMessage();
  EXPECT_GE(general.Value()->PlayTime, 20.0f);
  EXPECT_LE(general.Value()->PlayTime, 45.0f);
  // The record defaults, 0 and two empty members, would fail these three checks, so the values
  // must come from the file.
  EXPECT_GT(general.Value()->RotateSpeed, 1.0f);
  EXPECT_EQ(general.Value()->PickUpSEName, "PickUp");
  EXPECT_FALSE(general.Value()->ItemScores.empty());

  auto stage = Assets().LoadChecked<StageData>("Data/StageData");
  ASSERT_TRUE(stage) << stage.ErrorMessage();
  EXPECT_GE(stage.Value()->Contents.size(), 4u);

  auto goal = Assets().LoadChecked<GoalSceneData>("Data/GoalSceneData");
  ASSERT_TRUE(goal) << goal.ErrorMessage();
  // Start level 0 would find its row but fail the score check below, because row 0 has Score 0.
  // The goal run therefore has to start at level 1 or higher.
  const CharaParamDTO* start = CharaService::FindParam(rows, goal.Value()->StartCharaLevel);
  ASSERT_NE(start, nullptr) << "the goal run starts at a level of the table";
  EXPECT_GT(start->Score, 0.0f) << "with score to spend";

  auto type = Assets().LoadChecked<CharaTypeData>("Data/CharaTypeData");
  ASSERT_TRUE(type) << type.ErrorMessage();
}

TEST_F(DataAssetsTest, ParameterGetsItsAssetsFromTemplateFields) {
  testing_support::TempDir dir;
  // The authored data is copied beside a template written only for this test, since one root has
  // to serve both.
  const std::filesystem::path source = std::filesystem::path(SNOWROLL_ASSET_ROOT) / "Data";
  for (const char* name : {"GeneralData", "CharaTypeData", "CharaParamData", "StageData", "GoalSceneData"})
    dir.Write(std::string("Data/") + name + ".json", testing_support::TempDir::Read(source / (std::string(name) + ".json")));
  // The general data names its damage material.
  dir.Write("Materials/Battle/Damage.json",
            testing_support::TempDir::Read(std::filesystem::path(SNOWROLL_ASSET_ROOT) / "Materials/Battle/Damage.json"));
  // The underscored fields hold asset paths, and instantiating the template turns them into the
  // loaded records. All five have to exist under the root.
  dir.Write("Prefabs/Parameter.json", R"({"$type": "Prefab", "name": "Parameter",
    "components": [{"type": "Parameter", "IsDontDestroy": false,
      "_general": "Data/GeneralData", "_charaType": "Data/CharaTypeData", "_charas": "Data/CharaParamData",
      "_stage": "Data/StageData", "_goalSceneData": "Data/GoalSceneData"}]})");
  Assets().SetRoot(dir.Str());

  auto made = engine::Instantiate("Prefabs/Parameter");
  ASSERT_TRUE(made) << made.ErrorMessage();
  Parameter* p = Parameter::I();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->IsDontDestroy);
  // Follows from IsDontDestroy being false in the template: the object stays out of the persistent
  // scene.
  EXPECT_NE(p->GetGameObject().GetScene(), &World().PersistentScene());
  ASSERT_NE(p->General(), nullptr);
  EXPECT_EQ(p->General()->PickUpSEName, "PickUp");
  ASSERT_NE(p->Charas(), nullptr);
  ASSERT_NE(p->Stage(), nullptr);
  ASSERT_NE(p->GoalSceneData(), nullptr);
  ASSERT_NE(p->CharaType(), nullptr);
  // The service is handed no table here, yet its answer must match the table that Parameter
  // loaded: a score of a million gives the level of the last row.
  EXPECT_EQ(CharaService::I().GetLevelByScore(1e6f), p->Charas()->Datas.back().Level);
}

}  // namespace
