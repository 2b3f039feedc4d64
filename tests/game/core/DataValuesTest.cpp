// Values of the tuning records checked where they are read: a number a float cannot hold, and a
// time, speed, scale, size, level or count outside what it can mean, is an error naming the file,
// the member and the value, and leaves the record untouched (at the bound, just past, far past).
// Whole-record rules: a level table without rows and a stage without fields are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Describe.h"
#include "engine/assets/JsonText.h"
#include "game/core/CharaParamData.h"
#include "game/core/GeneralData.h"
#include "game/core/GoalSceneData.h"
#include "game/core/StageData.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/FieldBlockContainer.h"
#include "game/stage/StageObject.h"

namespace {

// Feeds values to the record reader and checks the status that comes back, without an engine or
// real files: the paths are only labels for the error texts. ReadOne wraps one value in a
// one-member document and reads it into a new record, and the large table sends each of its rows
// through it. The other tests bypass ReadOne to set fields from plain text, to read whole tables
// and stages, and to read the stage components. A case that is refused must also explain itself in
// most of these tests, so wording changes in the reader can fail them.
struct ValueCase {
  const char* record;
  const char* member;  // as the document writes it
  const char* value;   // JSON text
  bool accepted;
  const char* mentions = "";  // in the error beside file, member and value
};

// Reads {"<member>": <value>} into a fresh record of the named kind.
engine::Status ReadOne(const ValueCase& c, std::string* written) {
  // The value goes in without quotes, giving for instance {"PlayTime": 0.02}. A row must therefore
  // hold valid JSON, which lets it be a list such as [2, 0, 2] as well as a number.
  const std::string text = std::string("{\"") + c.member + "\": " + c.value + "}";
  engine::Result<engine::Json> json = engine::ParseJson(text, "Data/Tuning.json");
  // A document that does not parse ends here with the parser's error, before any record is built.
  if (!json) return json.TakeError();
  engine::ReadContext context("Data/Tuning.json");
  // A generic lambda, so one body serves the four record types below. It takes the record by
  // value, and each call starts from a newly built one.
  auto read = [&](auto record) {
    engine::Status s = engine::ReadRecord(record, json.Value(), context);
    *written = engine::WriteRecord(record).dump();
    return s;
  };
  const std::string record = c.record;
  if (record == "GeneralData") return read(GeneralData{});
  if (record == "CharaParamDTO") return read(CharaParamDTO{});
  if (record == "GoalSceneData") return read(GoalSceneData{});
  if (record == "FieldSettingData") return read(FieldSettingData{});
  // A mistyped record name fails the test right here, rather than passing for an outcome of the
  // read.
  ADD_FAILURE() << "no record " << record;
  return {};
}

// Bounds are tested from both sides where it matters: PlayTime accepts 0.02 and refuses 0.0199,
// accepts 86400 and refuses 86400.5. Whoever moves a limit has to move both rows, and the range
// text where one is expected.
TEST(DataValues, NumbersOutsideWhatTheyCanMeanAreRefusedNamingMemberAndValue) {
  // Expected numbers are spelt as the error prints them, so 1e39 is looked for as 1e+39. Zero is
  // fine for MoveSpeed but not for PlayerMoveScoreDistance, which must be above 0. The Level
  // 2147483648 is one more than a 32-bit int holds. A float ends near 3.4028e38, which is why
  // 3.4e38 passes and 3.5e38 fails even for a member without a range.
  const std::vector<ValueCase> cases = {
      // Play time: at least one physics step, at most a day.
      {"GeneralData", "PlayTime", "0.02", true},
      {"GeneralData", "PlayTime", "86400", true},
      {"GeneralData", "PlayTime", "0.0199", false, "from 0.02 to 86400 (seconds)"},
      {"GeneralData", "PlayTime", "0", false, "got 0"},
      {"GeneralData", "PlayTime", "-5", false, "got -5"},
      {"GeneralData", "PlayTime", "1e-30", false, "got 1e-30"},
      {"GeneralData", "PlayTime", "86400.5", false, "got 86400.5"},
      {"GeneralData", "PlayTime", "1e39", false, "got 1e+39"},
      // Durations and delays.
      {"GeneralData", "ItemJumpDuration", "0", true},
      {"GeneralData", "ItemJumpDuration", "-0.001", false, "seconds"},
      {"GeneralData", "StartCameraDuration", "-1e30", false, "got -1e+30"},
      {"GeneralData", "PlayerMuscleRateCameraMoveDuration", "1e12", false, "got 1e+12"},
      // Speeds.
      {"GeneralData", "RotateSpeed", "10000", true},
      {"GeneralData", "RotateSpeed", "-1", false, "radians per second"},
      {"GeneralData", "RotateSpeed", "10000.5", false},
      {"CharaParamDTO", "MoveSpeed", "0", true},
      {"CharaParamDTO", "MoveSpeed", "-0.5", false, "metres per second"},
      {"CharaParamDTO", "MoveSpeed", "3e38", false},
      {"GeneralData", "ItemJumpDuration", "86400", true},
      {"GeneralData", "ItemJumpDuration", "86400.01", false, "got 86400.01"},
      // Scales, levels, distances, counts: at the bound, just past it, far past it.
      {"CharaParamDTO", "SnowBallScale", "10000", true},
      {"CharaParamDTO", "SnowBallScale", "10000.5", false, "got 10000.5"},
      {"CharaParamDTO", "SnowBallScale", "1e30", false, "got 1e+30"},
      {"CharaParamDTO", "SnowBallScale", "0", true},
      {"CharaParamDTO", "SnowBallScale", "-0.1", false},
      {"CharaParamDTO", "Level", "10000", true},
      {"CharaParamDTO", "Level", "-1", false, "an integer from 0 to 10000"},
      {"CharaParamDTO", "Level", "10001", false},
      {"CharaParamDTO", "Level", "2147483648", false},
      {"CharaParamDTO", "Level", "1e300", false},
      {"GeneralData", "PlayerMoveScoreDistance", "0", false, "above 0"},
      {"GeneralData", "PlayerMoveScoreDistance", "0.001", true},
      {"GeneralData", "PlayerMoveScoreDistance", "100000", true},
      {"GeneralData", "PlayerMoveScoreDistance", "100000.5", false, "metres"},
      {"GeneralData", "PlayerMoveScoreDistance", "1e20", false, "got 1e+20"},
      {"GeneralData", "DamageBlinkCount", "1000000", true},
      {"GeneralData", "DamageBlinkCount", "1000001", false, "blinks"},
      {"GeneralData", "DamageBlinkCount", "1e12", false},
      {"GoalSceneData", "StartCharaLevel", "10000", true},
      {"GoalSceneData", "StartCharaLevel", "10001", false},
      {"GeneralData", "StartCamFOV", "179", true},
      {"GeneralData", "StartCamFOV", "179.5", false, "degrees"},
      {"GoalSceneData", "ScoreRemoveDistance", "0", false, "above 0"},
      {"GoalSceneData", "ScoreRemoveValue", "-2", false},
      {"GoalSceneData", "StartCharaLevel", "3", true},
      {"GeneralData", "DamageBlinkCount", "-1", false},
      {"GeneralData", "StartCamFOV", "180", false, "degrees"},
      // Vectors and lists: each component, named by its index.
      {"FieldSettingData", "PositionRandomValue", "[2, 0, 2]", true},
      {"FieldSettingData", "PositionRandomValue", "[2, -1, 2]", false, "PositionRandomValue[1]"},
      // Numbers a float cannot hold, wherever they stand (no range declared there).
      {"GeneralData", "PlayerMoveScore", "3.4e38", true},
      {"GeneralData", "PlayerMoveScore", "3.5e38", false, "finite number"},
      {"GeneralData", "PlayerMoveScore", "-1e39", false, "got -1e+39"},
      {"GeneralData", "ItemScores", "[1, 1e39]", false, "ItemScores[1]"},
      {"GeneralData", "StartCamFollowOffset", "[0, 1e39, 0]", false, "StartCamFollowOffset[1]"},
      {"CharaParamDTO", "Score", "-7", true},  // kept as authored: the table decides what it means
  };
  for (const ValueCase& c : cases) {
    std::string written, fresh;
    engine::Status s = ReadOne(c, &written);
    // Reads like "GeneralData.PlayTime = 0.02", which is enough to find the failing row in the
    // table.
    const std::string label = std::string(c.record) + "." + c.member + " = " + c.value;
    if (c.accepted) {
      EXPECT_TRUE(s.Ok()) << label << ": " << s.ErrorMessage();
      // An accepted value has no error text to search, and going on lets the remaining rows run.
      continue;
    }
    ASSERT_FALSE(s.Ok()) << label;
    const std::string& m = s.ErrorMessage();
    EXPECT_NE(m.find("Data/Tuning.json"), std::string::npos) << label << ": " << m;
    // The closing quote is left out on purpose of the search: an error about a component says
    // PositionRandomValue[1], and the text must match both that and the plain member name.
    EXPECT_NE(m.find(std::string("member '") + c.member), std::string::npos) << label << ": " << m;
    EXPECT_NE(m.find(c.mentions), std::string::npos) << label << ": " << m;
  }
}

TEST(DataValues, ARefusedSetLeavesTheRecordAsItWas) {
  // Covers values below the range, a number too large for a float, and nan and inf. JSON has no
  // spelling for the last two, so they can be tried only through the text setter.
  const struct {
    const char* member;
    const char* text;
    bool accepted;
  } cases[] = {{"PlayTime", "60", true}, {"PlayTime", "0", false}, {"PlayTime", "1e39", false},
               {"PlayTime", "-1", false}, {"RotateSpeed", "nan", false}, {"RotateSpeed", "inf", false}};
  for (const auto& c : cases) {
    GeneralData g;
    // 7 and 3 differ from the defaults 5 and 0 and from the values being set. A setter that wrote
    // the bad value, or reset the record, would both be noticed.
    g.PlayTime = 7;
    g.RotateSpeed = 3;
    engine::Status s = engine::SetFieldFromText(g, c.member, c.text);
    EXPECT_EQ(s.Ok(), c.accepted) << c.member << "=" << c.text << ": " << s.ErrorMessage();
    if (!c.accepted) {
      // Both members are checked whichever was set, so a refusal may not disturb its neighbour
      // either.
      EXPECT_EQ(g.PlayTime, 7.0f) << c.member << "=" << c.text;
      EXPECT_EQ(g.RotateSpeed, 3.0f) << c.member << "=" << c.text;
      EXPECT_NE(s.ErrorMessage().find(c.member), std::string::npos) << s.ErrorMessage();
    }
  }
}

TEST(DataValues, TablesAndStagesWithoutRowsAreRefused) {
  // Leaving the list out is refused like writing an empty one, and the error names Datas or
  // Contents even though the document never mentions it. One row or one field is enough to be
  // accepted.
  const struct {
    const char* text;
    bool stage;  // else a level table
    bool accepted;
    const char* mentions;
  } cases[] = {
      {R"({"Datas": [{"Level": 0}]})", false, true, ""},
      {R"({"Datas": []})", false, false, "member 'Datas': the level table has no rows"},
      {R"({})", false, false, "member 'Datas'"},
      {R"({"Contents": [{"FieldName": "Snow_01"}]})", true, true, ""},
      {R"({"Contents": []})", true, false, "member 'Contents': the stage has no fields"},
      {R"({"Setting": {"BlockOrderSeed": 3}})", true, false, "member 'Contents'"},
  };
  for (const auto& c : cases) {
    engine::Result<engine::Json> json = engine::ParseJson(c.text, "Data/Table.json");
    // These documents are all well-formed, so a refusal has to come from reading the record and
    // not from the parser.
    ASSERT_TRUE(json) << json.ErrorMessage();
    engine::ReadContext context("Data/Table.json");
    // Declared before the branches because the record type differs between them, while the checks
    // below are shared.
    engine::Status s;
    if (c.stage) {
      StageData data;
      s = engine::ReadRecord(data, json.Value(), context);
    } else {
      CharaParamData data;
      s = engine::ReadRecord(data, json.Value(), context);
    }
    EXPECT_EQ(s.Ok(), c.accepted) << c.text << ": " << s.ErrorMessage();
    if (!c.accepted) {
      EXPECT_NE(s.ErrorMessage().find("Data/Table.json"), std::string::npos) << s.ErrorMessage();
      EXPECT_NE(s.ErrorMessage().find(c.mentions), std::string::npos) << s.ErrorMessage();
    }
  }
  // A stage of more fields than the layout may hold.
  StageData big;
  // Calls the rule directly on a record built in memory, which saves writing a document of 10000
  // fields. The entries are default ones, as the count is what matters here.
  big.Contents.resize(static_cast<size_t>(engine::Limits::kMaxStageFields));
  EXPECT_EQ(StageData::Validate(big), "");
  // One field over, 10001, which is the smallest stage to be refused.
  big.Contents.emplace_back();
  EXPECT_NE(StageData::Validate(big).find("above the limit of 10000"), std::string::npos);
  // 10000 times 30 gives the 300000 that the message must report, next to the limit itself.
  big.Contents.resize(static_cast<size_t>(engine::Limits::kMaxStageFields) * 30);  // far past
  EXPECT_NE(StageData::Validate(big).find("300000 fields, above the limit of 10000"), std::string::npos)
      << StageData::Validate(big);
}

TEST(DataValues, StagePiecesRefuseNegativeAndHugeSizesAndGrids) {
  // The largest _width is 1000, so 1001 is the first refused, and 2147483647 is the largest 32-bit
  // int. A _depth of 0 is allowed while -1 is not, and the paddings refuse negative and oversized
  // values in the same way.
  const struct {
    const char* member;
    const char* value;
    bool accepted;
  } cases[] = {
      {"_width", "1000", true},   {"_width", "1001", false}, {"_width", "2147483647", false},
      {"_depth", "-1", false},    {"_depth", "0", true},     {"_widthPadding", "-3", false},
      {"_depthPadding", "1e39", false},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("{\"") + c.member + "\": " + c.value + "}";
    engine::ReadContext context("Prefabs/Field/Test.json");
    // Built on its own, without a game object, because only its fields are read. A new one per
    // case keeps an earlier value from showing up in a later one.
    FieldBlockContainer container;
    engine::Status s = engine::ReadRecord(container, engine::Json::parse(text), context);
    EXPECT_EQ(s.Ok(), c.accepted) << text << ": " << s.ErrorMessage();
    if (!c.accepted) {
      EXPECT_NE(s.ErrorMessage().find(c.member), std::string::npos) << s.ErrorMessage();
    }
  }
  // The same kind of limits on StageObject, judged by acceptance alone: a _depth of 15 passes,
  // while its negative and a _width of a million do not.
  const struct {
    const char* text;
    bool accepted;
  } pieces[] = {{R"({"_depth": 15})", true}, {R"({"_depth": -15})", false}, {R"({"_width": 1e6})", false}};
  for (const auto& c : pieces) {
    engine::ReadContext context("Prefabs/Goal/Test.json");
    StageObject piece;
    EXPECT_EQ(engine::ReadRecord(piece, engine::Json::parse(c.text), context).Ok(), c.accepted) << c.text;
  }
  engine::ReadContext context("Prefabs/Item/Test.json");
  FieldBlock block;
  EXPECT_FALSE(engine::ReadRecord(block, engine::Json::parse(R"({"_level": -1})"), context).Ok());
}

}  // namespace
