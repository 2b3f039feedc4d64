// Bad recordings replay nothing and say why; names that would leave the recordings folder are
// refused when reading and when recording.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Limits.h"
#include "game/input/JsonFileLoader.h"
#include "game/input/RecordeData.h"
#include "game/input/SimulatorInput.h"
#include "tests/game/input/InputFixture.h"

namespace input_test {
namespace {

namespace fs = std::filesystem;

using BadRecordingTest = InputTest;

TEST_F(BadRecordingTest, BadFilesReplayNothingWithAClearError) {
  // Valid JSON apart from its length: the spaces alone use up the whole limit and the brackets
  // take it past, so only the size check can refuse it.
  const std::string huge = "{\"Inputs\": [" + std::string(JsonFileLoader::kMaxFileBytes, ' ') + "]}";
  std::string tooMany = "{\"Inputs\": [";
  // The loop runs to the limit inclusive, which makes one sample too many: 180001 against a limit
  // of 180000. The comma goes before each sample but the first.
  for (int64_t i = 0; i <= engine::Limits::kMaxRecordingSamples; ++i) tooMany += i ? ",{\"x\":0,\"y\":0}" : "{\"x\":0,\"y\":0}";
  tooMany += "]}";
  const struct {
    const char* name;
    std::string text;
    const char* expected;  // part of the error
  } cases[] = {
      {"NotJson", "{\"Inputs\": [ {\"x\": 1, ", "not valid JSON"},
      {"Empty", "", "not valid JSON"},
      {"RootArray", "[{\"x\": 1, \"y\": 0}]", "document: expected an object"},
      {"NoInputs", "{\"inputs\": []}", "Inputs: expected an array"},
      {"InputsObject", "{\"Inputs\": {\"x\": 1}}", "Inputs: expected an array"},
      {"ElementNumber", "{\"Inputs\": [{\"x\": 1, \"y\": 0}, 3]}", "Inputs[1]: expected an object"},
      {"MissingY", "{\"Inputs\": [{\"x\": 1}]}", "Inputs[0].y: expected a number"},
      {"StringX", "{\"Inputs\": [{\"x\": \"1\", \"y\": 0}]}", "Inputs[0].x: expected a number"},
      {"NullX", "{\"Inputs\": [{\"x\": null, \"y\": 0}]}", "Inputs[0].x: expected a number"},
      {"Overflow", "{\"Inputs\": [{\"x\": 0, \"y\": 1e999}]}", "not valid JSON"},  // beyond double
      {"BeyondFloat", "{\"Inputs\": [{\"x\": 0, \"y\": 0}, {\"x\": 1e300, \"y\": 0}]}",
       "Inputs[1].x: expected a finite number within single precision"},
      {"TooBig", huge, "more than the limit"},
      {"TooManySamples", tooMany, "Inputs: expected at most 180000 samples"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp.Write(std::string("ResourcesOutside/Json/") + c.name + ".json", c.text);
    SimulatorInput source(c.name);
    source.StartSimulate();
    // The file is read within StartSimulate, so the error is there without running a frame.
    const std::string& error = source.Simulator().LastError();
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find(std::string(c.name) + ".json"), std::string::npos) << "names the file: " << error;
    EXPECT_TRUE(source.Simulator().Datas().empty());
    // Longer than the three seconds after which a good recording starts, so IsStart being false
    // comes from the bad file and not from the wait.
    RunSeconds(3.5);
    EXPECT_FALSE(source.Simulator().IsStart());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(source.GetInput(), glm::vec2(0.0f));
  }
}

// The file size limit: a file of exactly kMaxRecordingBytes reads, one byte more is refused, and a
// far larger one (sparse: no disk used) is refused by its size before anything is read.
TEST_F(BadRecordingTest, RecordingFilesAreBoundedBySizeAtJustPastAndFarPastTheLimit) {
  const std::uintmax_t limit = JsonFileLoader::kMaxFileBytes;
  const struct {
    const char* name;
    std::uintmax_t bytes;
    // The middle row is a single byte over, which catches a comparison that is off by one at the
    // limit.
    bool accepted;
  } cases[] = {{"AtLimit", limit, true}, {"JustPast", limit + 1, false}, {"FarPast", std::uintmax_t{1} << 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = temp.Path() / "ResourcesOutside/Json" / (std::string(c.name) + ".json");
    fs::create_directories(file.parent_path());
    const std::string head = "{\"Inputs\": [{\"x\": 1, \"y\": 0}]}";
    // Files below 4 GiB are really written, padded with spaces. Trailing white space is valid
    // JSON, so the file at the limit must still give its one sample.
    if (c.bytes < (std::uintmax_t{1} << 32)) {
      temp.Write("ResourcesOutside/Json/" + std::string(c.name) + ".json",
                 head + std::string(static_cast<size_t>(c.bytes) - head.size(), ' '));
    } else {
      temp.Write("ResourcesOutside/Json/" + std::string(c.name) + ".json", head);
      fs::resize_file(file, c.bytes);
    }
    // Checks the set-up itself: a file of another size would make the results below meaningless.
    ASSERT_EQ(fs::file_size(file), c.bytes);
    SimulatorInput source(c.name);
    source.StartSimulate();
    const std::string& error = source.Simulator().LastError();
    if (c.accepted) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(source.Simulator().Datas().size(), 1u);
      continue;
    }
    // The message must give both exact numbers, so the row one byte past reports limit + 1 and not
    // a rounded size.
    EXPECT_NE(error.find(std::to_string(c.bytes) + " bytes, more than the limit of " + std::to_string(limit)),
              std::string::npos)
        << error;
    EXPECT_TRUE(source.Simulator().Datas().empty());
  }
}

TEST_F(BadRecordingTest, MissingFileAndEmptyInputsReplayNothing) {
  SimulatorInput missing("NoSuchRecording");
  missing.StartSimulate();
  // Loading counts as complete even when it failed, so a caller waiting for the load is not left
  // waiting.
  EXPECT_TRUE(missing.Simulator().IsLoadComplete());
  EXPECT_NE(missing.Simulator().LastError().find("no such file"), std::string::npos);

  temp.Write("ResourcesOutside/Json/Nothing.json", "{\"Inputs\": []}");
  SimulatorInput empty("Nothing");
  empty.StartSimulate();
  EXPECT_EQ(empty.Simulator().LastError(), "");
  RunSeconds(3.5);
  // An empty list is no error: unlike the bad files above, this replay does start after the wait,
  // and it has no samples to give.
  EXPECT_TRUE(empty.Simulator().IsStart());
  EXPECT_EQ(empty.GetInput(), glm::vec2(0.0f));
  EXPECT_EQ(missing.GetInput(), glm::vec2(0.0f));
}

TEST_F(BadRecordingTest, ExtraMembersAreAccepted) {
  // There is one unknown member beside Inputs and another inside a sample; both are skipped and
  // the sample is still read as (-1, 0).
  temp.Write("ResourcesOutside/Json/Extra.json",
             R"({"Version": 2, "Inputs": [{"x": -1, "y": 0, "t": 0.02}]})");
  SimulatorInput source("Extra");
  source.StartSimulate();
  EXPECT_EQ(source.Simulator().LastError(), "");
  ASSERT_EQ(source.Simulator().Datas().size(), 1u);
  EXPECT_EQ(source.Simulator().Datas()[0], glm::vec2(-1, 0));
}

// Any JSON of the recording's shape replays: values outside [-1, 1] as recorded, numbers written
// as integers, in exponent form or with other spacing, and members in either order.
TEST_F(BadRecordingTest, ValuesOutsideTheUnitRangeAndOtherFormattingReplayAsRecorded) {
  temp.Write("ResourcesOutside/Json/Wide.json",
             "{\"Inputs\":[{\"y\":-3,\"x\":2.5},{\"x\":12345.0,\"y\":0},{\"x\":-1.5e1,\"y\":1E-3},"
             "\n\t{ \"x\" : 0.25 , \"y\" : 0.75 }]}");
  SimulatorInput source("Wide");
  source.StartSimulate();
  EXPECT_EQ(source.Simulator().LastError(), "");
  // Just past the three-second wait. Time alone uses up no samples: each GetInput call takes the
  // next one, so the first is still waiting here.
  RunSeconds(3.0 + 1.0 / 120);
  ASSERT_TRUE(source.Simulator().IsStart());
  // The forms work out as -1.5e1 = -15 and 1E-3 = 0.001. The fifth entry is one read past the last
  // sample, which gives zero.
  const glm::vec2 expected[] = {{2.5f, -3.0f}, {12345.0f, 0.0f}, {-15.0f, 0.001f}, {0.25f, 0.75f}, {0, 0}};
  for (const glm::vec2& e : expected) EXPECT_EQ(source.GetInput(), e);
}

// A recording as long as the recorder makes them (40 minutes, written the way the writer writes)
// loads and replays to its last sample; it is larger than a small fixed file limit would allow.
TEST_F(BadRecordingTest, AFortyMinuteRecordingReplaysToItsLastSample) {
  // 40 minutes at 50 samples a second make 120000, which is within the limit of 180000.
  constexpr int kSamples = 40 * 60 * 50;
  RecordeData data;
  for (int i = 0; i < kSamples; ++i) {
    const float a = static_cast<float>(i) * 0.001f;
    // Neighbouring points on the unit circle differ, so a sample skipped or replayed twice shows
    // up in the comparison.
    data.Inputs.emplace_back(std::cos(a), std::sin(a));
  }
  // A recognisable last value, so the final check cannot be met by a neighbouring sample.
  data.Inputs.back() = glm::vec2(0.6f, 0.8f);
  const std::string path = temp.Str() + "/ResourcesOutside/Json/Long.json";
  ASSERT_TRUE(JsonFileLoader().Save(path, data));
  EXPECT_GT(fs::file_size(path), 8u * 1024u * 1024u);
  SimulatorInput source("Long");
  source.StartSimulate();
  ASSERT_EQ(source.Simulator().LastError(), "");
  ASSERT_EQ(source.Simulator().Datas().size(), static_cast<size_t>(kSamples));
  RunSeconds(3.0 + 1.0 / 120);
  ASSERT_TRUE(source.Simulator().IsStart());
  for (int i = 0; i < kSamples - 1; ++i) {
    const glm::vec2 got = source.GetInput();
    // The comparison is exact, so the written text must keep enough digits for each float to come
    // back unchanged.
    if (got != data.Inputs[static_cast<size_t>(i)]) {
      ADD_FAILURE() << "sample " << i << " differs";
      // Stops at the first difference, because one lost sample would shift the rest and report
      // thousands of failures.
      break;
    }
  }
  EXPECT_EQ(source.GetInput(), glm::vec2(0.6f, 0.8f));
  EXPECT_EQ(source.GetInput(), glm::vec2(0.0f));  // exhausted
}

TEST_F(BadRecordingTest, NamesLeavingTheFolderAreRefusedWhenReadAndWhenRecording) {
  // A real recording one folder up: reading it through ".." must not work.
  temp.Write("ResourcesOutside/Outside.json", R"({"Inputs": [{"x": 1, "y": 0}]})");
  // The names cover parent steps, both kinds of slash, an absolute path and control characters.
  // "x..y" leaves no folder but is refused as well, since two dots in a row are not accepted even
  // inside a name.
  const std::string names[] = {"../Outside", "..", "a/b", "sub\\name", "/abs", std::string("bad\x01name"),
                               std::string("tab\tname"), "x..y"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Each name is tried three ways: by the check itself, by a replay and by a recording.
    EXPECT_FALSE(PlaySimulator::CheckFileName(name).Ok());

    SimulatorInput source(name);
    source.StartSimulate();
    EXPECT_NE(source.Simulator().LastError(), "");
    EXPECT_TRUE(source.Simulator().Datas().empty());

    CRInputManager* manager = MakeManager({{PlayerType::Player1, InputType::Joystick, ""}}, name);
    manager->Create(PlayerType::Player1);
    manager->StartRecording();
    EXPECT_FALSE(manager->IsRecording());
    EXPECT_NE(manager->LastError(), "");
    // Stopping a recording that was refused must write nothing either, which the folder checks
    // after the loop confirm.
    manager->StopRecording();
    engine::Destroy(&manager->GetGameObject());
  }
  Tick();
  EXPECT_FALSE(fs::exists(PlaySimulator::ROOT_PATH()));  // nothing was written anywhere below
  // The single entry is Outside.json, written at the top of this test.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "ResourcesOutside"), fs::directory_iterator()), 1);

  // A single dot, a dash, underscores and letters outside ASCII stay allowed, so the check is not
  // simply a list of plain letters and digits.
  for (const char* good : {"Stage1_Player1_12180825", "take-2", "a.b", "Ünïcode"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(PlaySimulator::CheckFileName(good).Ok());
  }
}

TEST(PlaySimulatorNameTest, TimeStampIsMonthDayHourMinute) {
  const struct {
    int mon, mday, hour, min;
    const char* expected;
  } cases[] = {{11, 18, 8, 25, "_12180825"}, {0, 1, 0, 0, "_01010000"}, {5, 30, 23, 59, "_06302359"}};
  // tm_mon counts from 0 and tm_mday from 1, so month 11 is written as 12 while day 18 stays 18.
  // Each part is padded to two digits, which turns hour 8 into 08 and gives _12180825.
  for (const auto& c : cases) {
    std::tm t{};
    t.tm_mon = c.mon;
    t.tm_mday = c.mday;
    t.tm_hour = c.hour;
    t.tm_min = c.min;
    EXPECT_EQ(PlaySimulator::TimeStamp(t), c.expected);
  }
}

}  // namespace
}  // namespace input_test
