// Stage numbers to stage descriptions: the authored list first, then the cycle, whose every round
// is harder than the one before; an empty list plays the stage asset as it stands.
#include "game/core/StageProgression.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks how a stage number becomes a stage description. PickFor is tried alone for its index
// arithmetic, then StageFor for the fields and block levels built from the picked entry, first
// with lists put together by Entry and then with the authored assets. Entry gives its fields the
// values 0, 1, 2 in turn, so three fields in a row differ and a repeated one can be traced to its
// source. Stage numbers and CycleStart count from 1, a picked entry counts from 0.
StageEntryData Entry(int fields, bool battle, int bonus = 0) {
  StageEntryData e;
  for (int i = 0; i < fields; ++i) e.Contents.push_back(StageContentData{static_cast<FieldName>(i % 3)});
  e.IsBattleStage = battle;
  e.BlockLevelBonus = bonus;
  return e;
}

TEST(StageProgressionTest, NumbersPastTheListRepeatItsCycleRoundByRound) {
  StageListData list;
  list.Stages = {Entry(2, false), Entry(2, false), Entry(3, true), Entry(3, false), Entry(4, false)};
  list.CycleStart = 3;  // stages 3, 4, 5 repeat
  struct Case {
    int stage;
    int entry;
    int round;
  };
  // Past the list, the distance beyond it is wrapped by the cycle length. Stage 14 is 14 - 5 - 1 =
  // 8 places on in a cycle of 3, so its entry is 2 + 8 % 3 = 4 and its round 8 / 3 + 1 = 3.
  // Numbers below 1 give the first entry in round 0.
  const Case cases[] = {{-4, 0, 0}, {0, 0, 0}, {1, 0, 0}, {5, 4, 0}, {6, 2, 1}, {7, 3, 1},
                        {8, 4, 1},  {9, 2, 2}, {12, 2, 3}, {14, 4, 3}};
  for (const Case& c : cases) {
    const StageProgression::Pick pick = StageProgression::PickFor(list, c.stage);
    EXPECT_EQ(pick.entry, c.entry) << "stage " << c.stage;
    EXPECT_EQ(pick.round, c.round) << "stage " << c.stage;
  }
}

TEST(StageProgressionTest, EachRoundAddsFieldsAndBlockLevelsUpToTheirCaps) {
  StageData base;
  base.Setting.BlockOrderSeed = 77;
  base.Contents = {StageContentData{FieldName::Dirt_01}};
  StageListData list;
  list.Stages = {Entry(2, false), Entry(3, true, 1)};
  list.CycleStart = 2;
  list.MaxExtraFields = 2;
  list.MaxBlockLevelBonus = 3;
  struct Case {
    int stage;
    size_t fields;
    int bonus;
  };
  // The cycle is stage 2 alone, so from there on stage n is in round n - 2. The caps differ in
  // kind: MaxExtraFields limits what is added to the entry's 3 fields, while MaxBlockLevelBonus
  // limits the total, the entry's own 1 included. Stage 5, in round 3, would otherwise have 6
  // fields and a bonus of 4.
  const Case cases[] = {{1, 2, 0}, {2, 3, 1}, {3, 4, 2}, {4, 5, 3}, {5, 5, 3}, {40, 5, 3}};
  for (const Case& c : cases) {
    const StageData stage = StageProgression::StageFor(base, &list, c.stage);
    EXPECT_EQ(stage.Contents.size(), c.fields) << "stage " << c.stage;
    EXPECT_EQ(stage.Setting.BlockLevelBonus, c.bonus) << "stage " << c.stage;
    EXPECT_EQ(stage.Battle.IsBattleStage, c.stage != 1) << "stage " << c.stage;
    EXPECT_EQ(stage.Setting.BlockOrderSeed, 77) << "shared settings come from the stage asset";
  }
  // The added fields repeat the stage's own, in order.
  const StageData third = StageProgression::StageFor(base, &list, 3);
  EXPECT_EQ(third.Contents[3].FieldName, third.Contents[0].FieldName);
  // No list, or an empty one: the stage asset as it stands.
  EXPECT_EQ(StageProgression::StageFor(base, nullptr, 9).Contents.size(), 1u);
  const StageListData empty;
  EXPECT_EQ(StageProgression::StageFor(base, &empty, 9).Contents[0].FieldName, FieldName::Dirt_01);
}

class AuthoredStageListTest : public testing_support::EngineTest {};

TEST_F(AuthoredStageListTest, TenStagesOfBothEndingsThenACycleThatKeepsGettingHarder) {
  RegisterGameCoreTypes(engine::TypeRegistry::Global());
  auto& assets = engine->Of<engine::AssetDatabase>();
  auto list = assets.LoadChecked<StageListData>("Data/StageListData");
  ASSERT_TRUE(list) << list.ErrorMessage();
  auto base = assets.LoadChecked<StageData>("Data/StageData");
  ASSERT_TRUE(base) << base.ErrorMessage();
  const StageListData& l = *list.Value();
  ASSERT_GE(l.Stages.size(), 10u);
  int battles = 0;
  for (const StageEntryData& e : l.Stages) {
    EXPECT_FALSE(e.Contents.empty());
    battles += e.IsBattleStage ? 1 : 0;
  }
  EXPECT_GT(battles, 0);
  EXPECT_LT(battles, static_cast<int>(l.Stages.size()));
  EXPECT_FALSE(l.Stages[0].IsBattleStage) << "the first stage teaches the run, not the match";

  const int count = static_cast<int>(l.Stages.size());
  // CycleStart counts from 1, hence the + 1: ten stages with a cycle from stage 6 would repeat 5
  // of them. Going back by this length reaches the same entry one round earlier, and in the first
  // round past the list it reaches the authored stage itself.
  const int cycle = count - l.CycleStart + 1;
  bool cycleHasBattle = false;
  for (int n = count + 1; n <= count + 6 * cycle; ++n) {
    const StageData stage = StageProgression::StageFor(*base.Value(), list.Value().get(), n);
    const StageData earlier = StageProgression::StageFor(*base.Value(), list.Value().get(), n - cycle);
    cycleHasBattle = cycleHasBattle || stage.Battle.IsBattleStage;
    EXPECT_EQ(stage.Battle.IsBattleStage, earlier.Battle.IsBattleStage) << "stage " << n;
    EXPECT_GE(stage.Contents.size(), earlier.Contents.size()) << "stage " << n;
    EXPECT_GE(stage.Setting.BlockLevelBonus, earlier.Setting.BlockLevelBonus) << "stage " << n;
    // Harder than its last round while the caps allow.
    if (n <= count + 2 * cycle) {
      // Either measure may grow, since one of them can reach its cap before the other. Later
      // rounds are held just to not getting easier.
      EXPECT_TRUE(stage.Contents.size() > earlier.Contents.size() ||
                  stage.Setting.BlockLevelBonus > earlier.Setting.BlockLevelBonus)
          << "stage " << n;
    }
  }
  // This also fails when CycleStart lies past the end of the list, because the loop above then
  // never runs.
  EXPECT_TRUE(cycleHasBattle) << "the cycle keeps matches";
}

}  // namespace
