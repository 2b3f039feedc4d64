// CharaModel: the starting row, the level update (interpolated snowball, steps in speed, the top
// row keeping the last size, rows out of reach), RemoveScore's floor and silence, state and field
// changes and what subscribers see while they happen.
#include "game/core/CharaModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/Parameter.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises CharaModel against small level tables: how score drives level, ball size and speed,
// and what subscribers see while a change is under way. The base fixture installs a Parameter with
// the general data and a three-row table, and a model reads its starting row from there when it is
// constructed. The stage fixture adds three real fields for the tests that move a character along
// the stage. Subscribing delivers the current value at once, so observers that want changes alone
// skip the first one.
CharaParamDTO Row(int level, float score, float scale, float speed) {
  CharaParamDTO r;
  r.Level = level;
  r.Score = score;
  r.SnowBallScale = scale;
  r.MoveSpeed = speed;
  return r;
}

class CharaModelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parameter = Create("Parameter")->AddComponent<Parameter>();
    general = std::make_shared<GeneralData>();
    general->PlayerMoveScore = 0.25f;
    general->PlayerMoveScoreDistance = 3.0f;
    parameter->SetGeneral(general);
    // The columns are level, score, ball scale and speed: level 1 begins at score 10 and level 2
    // at 30. The worked numbers in the tests below rest on these rows.
    UseTable({Row(0, 0, 1, 5), Row(1, 10, 2, 6), Row(2, 30, 4, 7)});
  }
  // Installs another table in the same Parameter. Call it before constructing a model, whose
  // starting score, size and speed come from the table.
  void UseTable(std::vector<CharaParamDTO> rows) {
    auto table = std::make_shared<CharaParamData>();
    table->Datas = std::move(rows);
    parameter->SetCharas(table);
  }

  Parameter* parameter = nullptr;
  std::shared_ptr<GeneralData> general;
};

TEST_F(CharaModelTest, StartsOnItsStartingRow) {
  CharaModel player(1, 0);
  EXPECT_EQ(player.CharaId(), 1);
  EXPECT_TRUE(player.IsPlayer());
  EXPECT_FLOAT_EQ(player.Score().Value(), 0.0f);
  EXPECT_EQ(player.Level().Value(), 0);
  EXPECT_FLOAT_EQ(player.SnowBallScale().Value(), 1.0f);
  EXPECT_FLOAT_EQ(player.MoveSpeed(), 5.0f);
  EXPECT_EQ(player.CurrentFieldIndex().Value(), 0);
  EXPECT_EQ(player.CurrentStateType().Value(), CharaStateType::Ready);
  EXPECT_EQ(player.CurrentField(), nullptr);
  EXPECT_FLOAT_EQ(player.MoveScore(), 0.25f);
  EXPECT_FLOAT_EQ(player.MoveScoreDistance(), 3.0f);

  // Starting on level 2 takes that row's score of 30 and its own size of 4. Climbing to the top
  // row by score keeps the last size instead, as the next test shows.
  CharaModel other(2, 2);
  EXPECT_FALSE(other.IsPlayer());
  EXPECT_FLOAT_EQ(other.Score().Value(), 30.0f);
  EXPECT_EQ(other.Level().Value(), 2);
  EXPECT_FLOAT_EQ(other.SnowBallScale().Value(), 4.0f);
  EXPECT_FLOAT_EQ(other.MoveSpeed(), 7.0f);
}

// The highest level stays where the score once took it: a spend lowers the level but not the
// highest one, and only passing it raises it again. A model that starts higher starts there.
TEST_F(CharaModelTest, TheHighestLevelIsKeptThroughSpends) {
  CharaModel player(1, 0);
  EXPECT_EQ(player.HighestLevel(), 0);
  player.AddScore(12.0f);
  EXPECT_EQ(player.HighestLevel(), 1);
  player.RemoveScore(5);
  ASSERT_EQ(player.Level().Value(), 0);
  EXPECT_EQ(player.HighestLevel(), 1);
  player.AddScore(3.0f);
  EXPECT_EQ(player.HighestLevel(), 1);
  player.AddScore(30.0f);
  EXPECT_EQ(player.HighestLevel(), 2);
  EXPECT_EQ(CharaModel(2, 2).HighestLevel(), 2);
}

TEST_F(CharaModelTest, ScoreDrivesLevelSpeedAndSnowball) {
  CharaModel m(1, 0);
  // The steps run in order on one model, each building on the score before. Size is interpolated
  // between the reached row and the next: score 25 is (25 - 10) / (30 - 10) = 0.75 of the way from
  // row 1 to row 2, so 2 + 0.75 * (4 - 2) = 3.5.
  struct Step {
    bool add;
    float amount;
    float score;
    int level;
    float scale;
    float speed;
  } steps[] = {
      {true, 5, 5, 0, 1.5f, 5},      // halfway to row 1
      {true, 5, 10, 1, 2.0f, 6},     // on row 1
      {true, 10, 20, 1, 3.0f, 6},    // halfway to row 2
      {true, 15, 35, 2, 3.0f, 7},    // top row: keeps the last size, no snap to 4
      {false, 10, 25, 1, 3.5f, 6},   // back below the top: interpolation resumes
      {false, 100, 0, 0, 1.0f, 5},   // floor at 0
  };
  for (const Step& s : steps) {
    if (s.add)
      m.AddScore(s.amount);
    else
      m.RemoveScore(static_cast<int>(s.amount));
    SCOPED_TRACE(testing::Message() << (s.add ? "AddScore " : "RemoveScore ") << s.amount);
    EXPECT_FLOAT_EQ(m.Score().Value(), s.score);
    EXPECT_EQ(m.Level().Value(), s.level);
    EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), s.scale);
    EXPECT_FLOAT_EQ(m.MoveSpeed(), s.speed);
  }
}

TEST_F(CharaModelTest, AddScoreHasNoFloor) {
  CharaModel m(1, 1);
  // Level 1 starts at score 10, and 10 - 15 = -5 is kept as it is.
  m.AddScore(-15.0f);
  EXPECT_FLOAT_EQ(m.Score().Value(), -5.0f);
}

TEST_F(CharaModelTest, RemoveScoreAtOrBelowZeroChangesNothingAndTellsNobody) {
  CharaModel m(1, 0);
  m.AddScore(3.0f);
  // The floor brings the score to exactly 0 before anyone subscribes, so the next removal starts
  // at the floor.
  m.RemoveScore(100);
  int told = 0;
  auto a = m.Score().Skip(1).Subscribe([&](const float&) { ++told; });
  auto b = m.Level().Skip(1).Subscribe([&](const int&) { ++told; });
  auto c = m.SnowBallScale().Skip(1).Subscribe([&](const float&) { ++told; });
  m.RemoveScore(2);
  EXPECT_FLOAT_EQ(m.Score().Value(), 0.0f);
  EXPECT_EQ(told, 0);

  m.AddScore(-4.0f);  // below 0 (AddScore has no floor)
  // The AddScore above notified the subscribers itself, so the count restarts before the call
  // under test.
  told = 0;
  m.RemoveScore(1);
  // Raising the score to the floor would also count as a change: a score already below 0 has to
  // stay there and not jump to 0.
  EXPECT_FLOAT_EQ(m.Score().Value(), -4.0f);
  EXPECT_EQ(told, 0);

  // Comparisons with NaN are false, so a floor written as std::max(0.0f, score) would quietly turn
  // NaN into 0. The model must leave it as it is.
  m.AddScore(NAN);
  m.RemoveScore(1);
  EXPECT_TRUE(std::isnan(m.Score().Value()));
}

TEST_F(CharaModelTest, LevelSubscribersSeeTheOldRowThenTheNewOne) {
  CharaModel m(1, 0);
  std::vector<float> speedsSeen;
  // Reads the speed from inside the notification to pin down the order of the update.
  auto d = m.Level().Skip(1).Subscribe([&](const int&) { speedsSeen.push_back(m.MoveSpeed()); });
  m.AddScore(12.0f);
  ASSERT_EQ(speedsSeen.size(), 1u);
  // Score 12 reaches level 1, yet the callback still sees speed 5. A subscriber that needs the new
  // row's speed has to read it after the notification has finished.
  EXPECT_FLOAT_EQ(speedsSeen[0], 5.0f);  // notified before the row changed
  EXPECT_FLOAT_EQ(m.MoveSpeed(), 6.0f);
  d.Dispose();
}

TEST_F(CharaModelTest, SetStateNotifiesOnlyOnChange) {
  CharaModel m(1, 0);
  std::vector<CharaStateType> seen;
  // There is no Skip here, so the initial Ready is recorded first.
  auto d = m.CurrentStateType().Subscribe([&](const CharaStateType& s) { seen.push_back(s); });
  m.SetState(CharaStateType::Normal);
  m.SetState(CharaStateType::Normal);
  m.SetState(CharaStateType::Goal);
  EXPECT_EQ(seen, (std::vector<CharaStateType>{CharaStateType::Ready, CharaStateType::Normal, CharaStateType::Goal}));
  d.Dispose();
}

TEST_F(CharaModelTest, ScoreBelowEveryRowKeepsTheBallAndRunsAtSpeedOne) {
  // The lowest row starts at score 5, which leaves lower scores without any row.
  UseTable({Row(0, 5, 1, 5), Row(1, 10, 2, 6)});
  CharaModel m(1, 0);
  m.AddScore(2.5f);  // 7.5: halfway
  EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), 1.5f);
  m.RemoveScore(6);  // 1.5: below row 0
  // With 1.5 below every row the level is -1 and there is no row to read. The ball keeps its last
  // size and the speed falls back to 1, so code using Param() must expect null here.
  EXPECT_EQ(m.Level().Value(), -1);
  EXPECT_EQ(m.Param(), nullptr);
  EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), 1.5f);
  EXPECT_FLOAT_EQ(m.MoveSpeed(), 1.0f);
  m.AddScore(7.0f);  // 8.5: back on row 0
  EXPECT_EQ(m.Level().Value(), 0);
  // Score 8.5 is (8.5 - 5) / (10 - 5) = 0.7 of the way to row 1, which gives 1 + 0.7 * (2 - 1) =
  // 1.7.
  EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), 1.7f);
  EXPECT_FLOAT_EQ(m.MoveSpeed(), 5.0f);
}

TEST_F(CharaModelTest, TwoRowsAtTheSameScoreGiveTheNextRowsSizeNotNaN) {
  // Row 1 authored after row 2 at the same score: score 10 reaches level 1, whose next row
  // starts at the same score.
  UseTable({Row(0, 0, 1, 5), Row(2, 10, 4, 7), Row(1, 10, 2, 6), Row(3, 20, 8, 8)});
  CharaModel m(1, 0);
  m.AddScore(10.0f);
  ASSERT_EQ(m.Level().Value(), 1);
  EXPECT_FALSE(std::isnan(m.SnowBallScale().Value()));
  // The interpolation fraction would be (10 - 10) / (10 - 10), and 0 / 0 is NaN. A zero-width step
  // has to yield the next row's size, here 4 from level 2.
  EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), 4.0f);
}

TEST_F(CharaModelTest, StartingLevelWithoutARowStartsAtZeroWithAVisibleBall) {
  // The table has no level 7. The model keeps that number but starts at score 0 with size and
  // speed 1.
  CharaModel m(1, 7);
  EXPECT_EQ(m.Level().Value(), 7);
  EXPECT_FLOAT_EQ(m.Score().Value(), 0.0f);
  EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), 1.0f);
  EXPECT_FLOAT_EQ(m.MoveSpeed(), 1.0f);
  m.AddScore(1.0f);  // the first score change settles the level
  EXPECT_EQ(m.Level().Value(), 0);
  // Score 1 is a tenth of the way from row 0 to row 1: 1 + 0.1 * (2 - 1) = 1.1.
  EXPECT_FLOAT_EQ(m.SnowBallScale().Value(), 1.1f);
}

// A stage of three fields laid out by the stage manager from templates of the test's own.
class CharaModelStageTest : public CharaModelTest {
 protected:
  void SetUp() override {
    CharaModelTest::SetUp();
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    RegisterGameCoreTypes(r);
    RegisterStageTypes(r);
    dir.Write("Prefabs/Field/Normal_20x15.json",
              R"({"$type": "Prefab", "name": "F", "components": [{"type": "Field", "_width": 20, "_depth": 15}]})");
    dir.Write("Prefabs/Goal/NormalGoal.json",
              R"({"$type": "Prefab", "name": "G", "components": [{"type": "NormalGoal", "_depth": 5}]})");
    dir.Write("Prefabs/BattleField/NormalBattleField.json",
              R"({"$type": "Prefab", "name": "A", "components": [{"type": "BattleField"}]})");
    engine->Of<engine::AssetDatabase>().SetRoot(dir.Str());
    stage = Create("Stage")->AddComponent<StageManager>();
    StageData data;
    data.Contents.resize(3);
    engine::Status s = stage->Init(data, {1});
    ASSERT_TRUE(s) << s.ErrorMessage();
    ASSERT_EQ(stage->Fields().size(), 3u);
  }

  testing_support::TempDir dir;
  StageManager* stage = nullptr;
};

TEST_F(CharaModelStageTest, SetFieldMovesWithinTheStageAndSetsTheFieldFirst) {
  CharaModel m(1, 0);
  std::vector<std::pair<int, Field*>> seen;
  // Records the index together with the field current at that moment, which shows that the field
  // is replaced before the index is announced.
  auto d = m.CurrentFieldIndex().Skip(1).Subscribe([&](const int& i) { seen.emplace_back(i, m.CurrentField()); });
  // The index is already 0 but the field is still null, so the field must be set even though the
  // index does not change.
  m.SetField(0);  // same index: the field is set, nobody is told
  EXPECT_EQ(m.CurrentField(), stage->FieldAt(0));
  m.NextField();
  m.NextField();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(1, stage->FieldAt(1)));  // field already current when told
  EXPECT_EQ(seen[1], std::make_pair(2, stage->FieldAt(2)));
  // Valid indices are 0 to 2. SetField(3) and a NextField from the last field must both leave
  // index and field alone and notify nobody.
  m.SetField(3);  // past the end
  m.NextField();
  EXPECT_EQ(m.CurrentFieldIndex().Value(), 2);
  EXPECT_EQ(m.CurrentField(), stage->FieldAt(2));
  EXPECT_EQ(seen.size(), 2u);
  d.Dispose();
}

TEST_F(CharaModelStageTest, WithoutAStageSetFieldDoesNothing) {
  engine::Destroy(&stage->GetGameObject());
  // The destroyed stage goes away during this frame, so the model below finds none.
  Tick();
  CharaModel m(1, 0);
  m.SetField(1);
  EXPECT_EQ(m.CurrentFieldIndex().Value(), 0);
  EXPECT_EQ(m.CurrentField(), nullptr);
}

}  // namespace
