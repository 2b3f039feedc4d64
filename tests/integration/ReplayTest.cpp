// Recording a play and replaying it: the replay retraces the play step for step once its
// 3-second start delay has passed, runs are repeatable, and bad recordings or names are refused.
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Limits.h"
#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

constexpr size_t kReplayDelaySteps = 150;  // 3 s of 0.02 s physics steps

// Fixture helpers that look at what a run left on disk. Both use the error_code forms of the
// directory iterators, so a folder that was never created reads as empty instead of throwing.
class ReplayTest : public PlayTest {
 protected:
  // The recordings of player 1 with base name `base` in the data folder.
  std::vector<std::filesystem::path> Recordings(const std::string& base) const {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // `base` goes into the pattern as it stands, so pass plain letters or digits. regex_match must
    // cover the whole file name: walk_Player1_01020304.json matches, the same name with .tmp after
    // it does not.
    const std::regex name(base + "_Player1_[0-9]{8}\\.json");
    // Directory order is unspecified, so callers first assert that exactly one file was found and
    // then take files[0].
    for (const auto& e : std::filesystem::directory_iterator(RecordingsDir(), ec))
      if (std::regex_match(e.path().filename().string(), name)) found.push_back(e.path());
    return found;
  }
  // Counts through the whole data tree, not just the recordings folder, so a file that lands one
  // folder up or in a subfolder still shows in the count.
  size_t FilesInRecordings() const {
    size_t n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(temp.Path() / "data", ec);
         it != std::filesystem::recursive_directory_iterator(); ++it)
      if (it->is_regular_file()) ++n;
    return n;
  }
};

// True once a step has a non-zero input. An empty trace gives false, so tests that rely on input
// having happened must assert true. Each line must hold an "input" key, because operator[] on a
// const object does not add a missing one.
bool AnyInput(const std::vector<nlohmann::json>& trace) {
  for (const auto& l : trace)
    if (l["input"] != nlohmann::json::array({0.0, 0.0})) return true;
  return false;
}

// Everything a step shows except its number and time.
nlohmann::json Shown(nlohmann::json line) {
  // The line was passed by value, so erasing changes a copy and the caller's trace stays whole.
  // Both keys must go because a replayed step comes 150 steps, or 3 s, after its recorded twin.
  line.erase("step");
  line.erase("t");
  return line;
}

TEST_F(ReplayTest, ReplayRetracesTheRecordedPlayStepForStep) {
  // A long countdown, so the clear popup does not end either run early.
  const std::vector<std::string> common = {"--seed", "11", "--set", "GeneralData.PlayTime=60"};
  // Both runs share the seed and the play time, so the source of the input is what differs between
  // them.
  std::vector<std::string> record = common;
  record.insert(record.end(), {"--input", "random", "--seconds", "4", "--record", "walk"});
  RunResult r = PlayTest::Play(record);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto recorded = Trace();
  // 4 s at 0.02 s a step makes 200 steps.
  ASSERT_EQ(recorded.size(), 200u);
  // Without this, a recording of a player standing still would match an idle replay and prove
  // nothing.
  ASSERT_TRUE(AnyInput(recorded));

  const auto files = Recordings("walk");
  ASSERT_EQ(files.size(), 1u) << "one file named walk_Player1_MMddHHmm.json";
  EXPECT_EQ(FilesInRecordings(), 1u) << "no temporary file is left beside the recording";
  const nlohmann::json doc = ReadJson(files[0]);
  ASSERT_TRUE(doc.is_object() && doc.contains("Inputs") && doc["Inputs"].is_array());
  EXPECT_EQ(doc["Inputs"].size(), recorded.size()) << "one sample per physics step";

  std::vector<std::string> replay = common;
  // 7.5 s is 375 steps: 150 of delay, 200 of replay and 25 left over for the standing-still check
  // at the end. The option takes the name without .json, hence stem().
  replay.insert(replay.end(), {"--seconds", "7.5", "--replay", files[0].stem().string()});
  r = PlayTest::Play(replay);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto replayed = Trace();
  // Guards the indexing below, which reaches up to replayed[349].
  ASSERT_GE(replayed.size(), kReplayDelaySteps + recorded.size());
  for (size_t i = 0; i < kReplayDelaySteps; ++i)
    ASSERT_EQ(replayed[i]["input"], nlohmann::json::array({0.0, 0.0})) << "no input during the start delay, step " << i + 1;
  for (size_t i = 0; i < recorded.size(); ++i)
    ASSERT_EQ(Shown(replayed[i + kReplayDelaySteps]), Shown(recorded[i])) << "recorded step " << i + 1;
  // Past the end of the recording the replayed player stands still.
  for (size_t i = kReplayDelaySteps + recorded.size(); i < replayed.size(); ++i)
    EXPECT_EQ(replayed[i]["input"], nlohmann::json::array({0.0, 0.0})) << "step " << i + 1;
}

TEST_F(ReplayTest, SameSeedAndReplayGiveIdenticalTraces) {
  RunResult r = PlayTest::Play({"--seed", "5", "--input", "random", "--seconds", "3", "--record", "twice"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto files = Recordings("twice");
  ASSERT_EQ(files.size(), 1u);
  const std::string name = files[0].stem().string();
  std::vector<std::string> traces;
  std::vector<std::string> reports;
  // The files are read inside the loop because the second run writes to the same paths.
  for (int run = 0; run < 2; ++run) {
    r = PlayTest::Play({"--seed", "5", "--seconds", "6.5", "--replay", name});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(AnyInput(Trace()));
    traces.push_back(testing_support::TempDir::Read(File("trace.jsonl")));
    reports.push_back(testing_support::TempDir::Read(File("report.json")));
  }
  // Two empty files would also compare equal.
  EXPECT_FALSE(traces[0].empty());
  // Compared as raw text, so step numbers, times and number formatting must agree too.
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_EQ(reports[0], reports[1]);
}

// `name` serves as the file name, the --replay argument and the test's suffix, so keep it to
// letters, digits and underscores, as GoogleTest requires.
struct BadRecording {
  const char* name;
  std::string text;
  const char* message;  // what the error must name
};

class BadRecordingTest : public ReplayTest, public ::testing::WithParamInterface<BadRecording> {};

TEST_P(BadRecordingTest, IsRefusedWithAClearErrorAndNothingReplayed) {
  const BadRecording c = GetParam();
  temp.Write("data/ResourcesOutside/Json/" + std::string(c.name) + ".json", c.text);
  const RunResult r = PlayTest::Play({"--seconds", "5", "--replay", c.name});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find(std::string(c.name) + ".json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(File("report.json"))) << "the run stops before any report";
  EXPECT_FALSE(AnyInput(Trace()));
}

// Builds a well-formed recording just over the size limit, so that its size is the one thing to
// refuse.
std::string Huge() {
  std::string s = "{\"Inputs\": [";
  const std::string sample = "{\"x\": 0.5, \"y\": 0.5},";
  while (s.size() < static_cast<size_t>(engine::Limits::kMaxRecordingBytes) + 100) s += sample;
  // Drops the comma after the last sample, which would make the text invalid JSON.
  s.pop_back();
  return s + "]}";
}

// The cases go from broken text through wrong shapes to bad values. 1e999 does not fit a double
// and fails in the parser; 1e300 does fit, so it parses and is refused by field, with samples
// counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRecordingTest,
    ::testing::Values(BadRecording{"notjson", "this is not JSON", "not valid JSON"},
                      BadRecording{"truncated", "{\"Inputs\": [{\"x\": 0.1, \"y\"", "not valid JSON"},
                      BadRecording{"toplist", "[{\"x\": 0, \"y\": 0}]", "expected an object"},
                      BadRecording{"nolist", "{\"Inputs\": 5}", "Inputs"},
                      BadRecording{"stringx", "{\"Inputs\": [{\"x\": \"a\", \"y\": 0}]}", "Inputs[0].x"},
                      BadRecording{"noy", "{\"Inputs\": [{\"x\": 0}]}", "Inputs[0].y"},
                      BadRecording{"overflow", "{\"Inputs\": [{\"x\": 0, \"y\": 1e999}]}", "not valid JSON"},
                      BadRecording{"hugex", "{\"Inputs\": [{\"x\": 0, \"y\": 0}, {\"x\": 1e300, \"y\": 0}]}",
                                   "Inputs[1].x"},
                      BadRecording{"huge", Huge(), "more than the limit"}),
    [](const ::testing::TestParamInfo<BadRecording>& info) { return std::string(info.param.name); });

TEST_F(ReplayTest, MissingRecordingIsADataError) {
  const RunResult r = PlayTest::Play({"--seconds", "5", "--replay", "nothing_here"});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("nothing_here.json"), std::string::npos) << r.err;
}

class RecordingNameTest : public ReplayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RecordingNameTest, ReplayNameLeavingTheFolderIsRefused) {
  // A valid recording really is there, one folder up: the name must be refused, not followed.
  temp.Write("data/ResourcesOutside/escape.json", "{\"Inputs\": [{\"x\": 1, \"y\": 0}]}");
  // Gives "sub/escape" a real target as well, so its refusal cannot be mistaken for a missing
  // file.
  temp.Write("data/ResourcesOutside/Json/sub/escape.json", "{\"Inputs\": [{\"x\": 1, \"y\": 0}]}");
  const RunResult r = PlayTest::Play({"--seconds", "5", "--replay", GetParam()});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find(GetParam()), std::string::npos) << r.err;
  EXPECT_FALSE(AnyInput(Trace()));
}

TEST_P(RecordingNameTest, RecordNameLeavingTheFolderIsRefused) {
  const RunResult r = PlayTest::Play({"--seconds", "1", "--input", "forward", "--record", GetParam()});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find(GetParam()), std::string::npos) << r.err;
  // Zero holds because this test puts no file of its own in the data tree.
  EXPECT_EQ(FilesInRecordings(), 0u) << "nothing written anywhere";
}

// Both tests above run with each name. The last one is a single backslash between two letters.
INSTANTIATE_TEST_SUITE_P(Names, RecordingNameTest, ::testing::Values("../escape", "sub/escape", "..", "a\\b"));

// A recording name too long for its file name is refused before the play starts (exit 3 at once,
// nothing written); one at the limit records.
TEST_F(ReplayTest, OverLongRecordingNamesAreRefusedBeforeThePlay) {
  const size_t limit = static_cast<size_t>(engine::Limits::kMaxRecordingNameBytes);
  // The first two rows sit on either side of the limit, so an off-by-one in the check fails one of
  // them.
  const struct {
    size_t length;
    bool accepted;
  } cases[] = {{limit, true}, {limit + 1, false}, {229, false}, {4000, false}};
  for (const auto& c : cases) {
    // The accepted case leaves a recording and a report behind; without this cleanup the refused
    // cases after it would find them and fail.
    std::filesystem::remove_all(RecordingsDir());
    std::filesystem::remove(File("report.json"));
    const RunResult r =
        PlayTest::Play({"--seconds", "1", "--input", "forward", "--record", std::string(c.length, 'n')});
    if (c.accepted) {
      EXPECT_EQ(r.code, 0) << c.length << ": " << r.err;
      EXPECT_EQ(FilesInRecordings(), 1u) << c.length;
      continue;
    }
    EXPECT_EQ(r.code, 3) << c.length;
    EXPECT_NE(r.err.find("above the limit of " + std::to_string(limit)), std::string::npos) << r.err;
    EXPECT_EQ(FilesInRecordings(), 0u) << c.length;
    EXPECT_FALSE(std::filesystem::exists(File("report.json"))) << "refused, not played";
  }
}

}  // namespace
}  // namespace integration
