// Level-table lookups: the row of a level, and the level a score has reached, over unsorted
// tables, equal scores, empty tables and missing levels; and the service reading the current
// parameter asset at every call.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/core/CharaService.h"
#include "game/core/Parameter.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks the two lookups on the level table, first as static functions on plain row vectors and
// then through the shared service. LevelByScore takes, among the rows whose score has been
// reached, the one with the highest score, with later rows winning ties, and gives -1 when no row
// is reached. FindParam returns a pointer to the first row of a level, or null. The service
// versions work on whatever table the current Parameter holds at the moment of the call.
std::vector<CharaParamDTO> Table(std::initializer_list<std::pair<int, float>> rows) {
  std::vector<CharaParamDTO> table;
  for (auto [level, score] : rows) {
    CharaParamDTO row;
    row.Level = level;
    row.Score = score;
    row.MoveSpeed = static_cast<float>(table.size());  // tells duplicated levels apart
    table.push_back(row);
  }
  return table;
}

// One lookup and its expected level, where -1 means that no row's score has been reached. The name
// labels a failure.
struct ScoreCase {
  const char* name;
  std::vector<CharaParamDTO> table;
  float score;
  int level;
};

TEST(CharaServiceLevelByScore, Table) {
  const auto sorted = Table({{0, 0}, {1, 10}, {2, 25}});
  const auto unsorted = Table({{2, 25}, {0, 0}, {1, 10}});
  const auto equalOneThenThree = Table({{0, 0}, {1, 10}, {3, 10}});
  const auto equalThreeThenOne = Table({{0, 0}, {3, 10}, {1, 10}});
  // Here level 1 needs more score than level 2. Score 25 has reached 0 and 20, giving level 2;
  // score 35 has also reached 30, so the answer drops to level 1.
  const auto scoresAgainstLevels = Table({{0, 0}, {1, 30}, {2, 20}});
  const auto noZeroRow = Table({{0, 5}, {1, 10}});
  const std::vector<ScoreCase> cases = {
      {"zero", sorted, 0.0f, 0},
      {"just below a row", sorted, 9.99f, 0},
      {"exactly at a row", sorted, 10.0f, 1},
      {"between rows", sorted, 24.0f, 1},
      {"top row", sorted, 25.0f, 2},
      {"above the table", sorted, 1000.0f, 2},
      {"unsorted zero", unsorted, 0.0f, 0},
      {"unsorted just below", unsorted, 9.99f, 0},
      {"unsorted at a row", unsorted, 10.0f, 1},
      {"unsorted between", unsorted, 24.0f, 1},
      {"unsorted top", unsorted, 25.0f, 2},
      {"unsorted above", unsorted, 1000.0f, 2},
      {"equal scores, last authored wins (3)", equalOneThenThree, 12.0f, 3},
      {"equal scores, last authored wins (1)", equalThreeThenOne, 12.0f, 1},
      {"levels follow scores, not numbers", scoresAgainstLevels, 25.0f, 2},
      {"levels follow scores at the top", scoresAgainstLevels, 35.0f, 1},
      {"below every row", noZeroRow, 4.0f, -1},
      {"negative score", sorted, -1.0f, -1},
      {"empty table", {}, 10.0f, -1},
  };
  // The row order in the vector matters only for equal scores: 12 reaches both rows at 10, and the
  // one listed later decides.
  for (const ScoreCase& c : cases) EXPECT_EQ(CharaService::LevelByScore(c.table, c.score), c.level) << c.name;
}

TEST(CharaServiceGetParam, FirstRowOfTheLevelInAuthoredOrder) {
  const auto table = Table({{2, 25}, {5, 40}, {0, 0}, {5, 50}});
  const CharaParamDTO* five = CharaService::FindParam(table, 5);
  ASSERT_NE(five, nullptr);
  // Level 5 sits at indices 1 and 3, and the address shows that the first was chosen. The result
  // points into the table, so it is valid only as long as that table is neither destroyed nor
  // reallocated.
  EXPECT_EQ(five, &table[1]);
  EXPECT_EQ(CharaService::FindParam(table, 0), &table[2]);
  EXPECT_EQ(CharaService::FindParam(table, 3), nullptr);
  EXPECT_EQ(CharaService::FindParam({}, 0), nullptr);
}

class CharaServiceTest : public testing_support::EngineTest {
 protected:
  Parameter* MakeParameter(std::vector<CharaParamDTO> rows) {
    // The object is created suspended so that the flag and the table are in place before Wake.
    engine::GameObject* g = World().CreateSuspended("Parameter");
    Parameter* p = g->AddComponent<Parameter>();
    p->IsDontDestroy = false;
    auto charas = std::make_shared<CharaParamData>();
    charas->Datas = std::move(rows);
    p->SetCharas(charas);
    World().Wake(*g);
    return p;
  }
};

TEST_F(CharaServiceTest, WithoutParameterOrTableEverythingIsEmpty) {
  EXPECT_EQ(CharaService::I().GetParam(0), nullptr);
  EXPECT_EQ(CharaService::I().GetLevelByScore(100.0f), -1);
  Parameter* p = MakeParameter({});
  // Covers a Parameter that exists but has no table, as opposed to the missing Parameter above.
  // Both must give null and -1.
  p->SetCharas(nullptr);
  EXPECT_EQ(CharaService::I().GetParam(0), nullptr);
  EXPECT_EQ(CharaService::I().GetLevelByScore(100.0f), -1);
}

TEST_F(CharaServiceTest, ReadsTheCurrentTableAtEveryCall) {
  Parameter* p = MakeParameter(Table({{0, 0}, {1, 10}}));
  EXPECT_EQ(CharaService::I().GetLevelByScore(15.0f), 1);
  ASSERT_NE(CharaService::I().GetParam(1), nullptr);
  EXPECT_FLOAT_EQ(CharaService::I().GetParam(1)->Score, 10.0f);

  auto replaced = std::make_shared<CharaParamData>();
  replaced->Datas = Table({{0, 0}, {1, 10}, {2, 12}});
  p->SetCharas(replaced);
  // The same score of 15 now gives level 2, because the new table adds a row at 12. A level or
  // table remembered from the first call would still answer 1.
  EXPECT_EQ(CharaService::I().GetLevelByScore(15.0f), 2);
  // The address matches the installed table's own row, so callers get a view into it and not a
  // copy.
  EXPECT_EQ(CharaService::I().GetParam(2), &replaced->Datas[2]);
}

}  // namespace
