// Whole-play fixture: runs with a private data folder and reads the authored data to compare with.
#include "tests/integration/PlayFixture.h"

#include <algorithm>
#include <cmath>

namespace integration {

// Caller arguments go in after the defaults. Each call names the same report.json and trace.jsonl,
// so a test that compares two runs must keep what Report() and Trace() gave before it plays again.
RunResult PlayTest::Play(std::vector<std::string> args) {
  std::vector<std::string> all = Base();
  all.insert(all.end(), {"--report", File("report.json"), "--trace", File("trace.jsonl")});
  all.insert(all.end(), args.begin(), args.end());
  return RunInProcess(all);
}

// A failed read marks the test failed but still returns the value, which may not be an object;
// that is why the helpers below test the shape again before indexing.
nlohmann::json PlayTest::Asset(const std::string& relative) {
  nlohmann::json j = ReadJson(AssetRoot() / relative);
  EXPECT_TRUE(j.is_object()) << "cannot read the asset " << relative;
  return j;
}

std::vector<std::string> PlayTest::StageFieldNames(int stageNum) {
  std::vector<std::string> names;
  // The stage list picks the fields; without entries the stage asset is played as it stands.
  const nlohmann::json list = Asset("Data/StageListData.json");
  nlohmann::json stage = Asset("Data/StageData.json");
  // With the list missing or empty, `stageNum` selects nothing and appears only in the failure
  // message.
  if (list.is_object() && list.contains("Stages") && list["Stages"].is_array() && !list["Stages"].empty()) {
    const auto& stages = list["Stages"];
    // The `< 1` test comes first, so a negative number never reaches the cast, where it would wrap
    // to a huge index.
    if (stageNum < 1 || static_cast<size_t>(stageNum) > stages.size()) {
      ADD_FAILURE() << "stage " << stageNum << " is not in StageListData.json";
      return names;
    }
    stage = stages[static_cast<size_t>(stageNum - 1)];
  }
  if (!stage.is_object() || !stage.contains("Contents") || !stage["Contents"].is_array()) {
    ADD_FAILURE() << "stage " << stageNum << " has no Contents array";
    return names;
  }
  // Names keep the order of Contents, repeats included, so a trace's fieldIndex can index the
  // result; entries without a string FieldName are skipped.
  for (const auto& c : stage["Contents"])
    if (c.is_object() && c.contains("FieldName") && c["FieldName"].is_string())
      names.push_back(c["FieldName"].get<std::string>());
  return names;
}

// The first Field component with a numeric `_width` decides.
double PlayTest::FieldWidth(const std::string& fieldName) {
  const nlohmann::json field = Asset("Prefabs/Field/" + fieldName + ".json");
  if (field.is_object() && field.contains("components") && field["components"].is_array())
    for (const auto& c : field["components"])
      if (c.is_object() && c.value("type", "") == "Field" && c.contains("_width") && c["_width"].is_number())
        return c["_width"].get<double>();
  ADD_FAILURE() << "the field template " << fieldName << " has no Field width";
  return 0;
}

std::vector<LevelRow> PlayTest::LevelTable() {
  std::vector<LevelRow> rows;
  const nlohmann::json data = Asset("Data/CharaParamData.json");
  if (!data.is_object() || !data.contains("Datas") || !data["Datas"].is_array()) {
    ADD_FAILURE() << "CharaParamData.json has no Datas array";
    return rows;
  }
  for (const auto& d : data["Datas"]) {
    LevelRow row;
    // A row without a Level gets -1, so it cannot pass for level 0.
    row.level = d.value("Level", -1);
    row.score = d.value("Score", 0.0);
    row.moveSpeed = d.value("MoveSpeed", 0.0);
    rows.push_back(row);
  }
  return rows;
}

// The result refers into `table`, which must be non-empty and outlive it: keep the table in a
// variable.
const LevelRow& PlayTest::RowForScore(const std::vector<LevelRow>& table, double score) {
  // The highest row whose score has been reached; rows are authored in rising order.
  size_t best = 0;
  // The last match wins. With row scores 0, 10 and 30, a score of 9.99995 gives the second row, as
  // 10 is within the 1e-4 tolerance; a score below every row gives the first.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].score <= score + 1e-4) best = i;
  return table[best];
}

double PlayTest::GeneralNumber(const char* member) {
  const nlohmann::json general = Asset("Data/GeneralData.json");
  if (general.is_object() && general.contains(member) && general[member].is_number())
    return general[member].get<double>();
  ADD_FAILURE() << "GeneralData." << member << " is not a number";
  return 0;
}

// Unsigned angle in radians, 0 to pi: (0, 1) against (1, 0) gives about 1.571. A zero-length
// vector has no direction and counts as 0.
double AngleXZ(double ax, double az, double bx, double bz) {
  const double la = std::hypot(ax, az), lb = std::hypot(bx, bz);
  if (la == 0 || lb == 0) return 0;
  // Rounding can push the quotient for parallel vectors just past 1, where acos would return NaN.
  const double dot = std::clamp((ax * bx + az * bz) / (la * lb), -1.0, 1.0);
  return std::acos(dot);
}

}  // namespace integration
