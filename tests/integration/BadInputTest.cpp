// Bad input to the runner: options it does not know (exit 2 with the usage text), data overrides
// naming nothing (exit 3), and a stage naming templates that do not exist (exit 3 naming the
// member and the path); plus the executable's own headless play.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>

#include <sys/resource.h>

#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

// Resident memory one refused run may take, in KiB: a play of the shipped stage takes well under
// this, sanitizers included; the grids those runs ask for would take gigabytes.
constexpr long kMaxRunKiB = 768 * 1024;

// Runs the game with something wrong in its options, overrides or assets, and checks the exit
// code, fragments of the error text and, for refused data, that no report was left. Broken assets
// are edits to a private copy that BrokenAssetsTest makes in the temp folder. The first two tests
// are the counterpart, where a headless run succeeds. This one asks for the report on standard
// output, which must hold JSON alone to parse.
TEST_F(PlayTest, ExecutablePlaysHeadlessAndWritesTheReportToStandardOutput) {
  const RunResult r = RunExecutable({"--headless", "--data-dir", DataDir(), "--input", "forward", "--report", "-"},
                                    temp.Path());
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_TRUE(report.is_object()) << r.out;
  EXPECT_EQ(report["scene"], "Ingame");
  EXPECT_EQ(report["plays"], 1);
  for (const char* key : {"seconds", "frames", "physicsSteps", "clearPopupAt", "state", "score", "level",
                          "snowBallScale", "moveSpeed", "fieldIndex", "position", "blocksPicked"})
    EXPECT_TRUE(report.contains(key)) << key;
}

TEST_F(PlayTest, ExecutablePrintsAReadableSummary) {
  const RunResult r = RunExecutable({"--headless", "--data-dir", DataDir(), "--seconds", "1"}, temp.Path());
  ASSERT_EQ(r.code, 0) << r.err;
  // One second gives 60 frames but 50 physics steps: the two advance at separate rates.
  EXPECT_NE(r.out.find("60 frames"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("50 physics steps"), std::string::npos) << r.out;
}

TEST_F(PlayTest, AReportThatCannotBeWrittenExitsTwoNamingItAndLeavesNoTempFile) {
  const std::string taken = File("taken");
  // A directory under the report's name makes the write fail, as a file can neither be opened nor
  // renamed onto it.
  std::filesystem::create_directory(taken);
  const RunResult r = RunExecutable(
      {"--headless", "--data-dir", DataDir(), "--quiet", "--seconds", "1", "--report", taken}, temp.Path());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("cannot write the report \"" + taken + "\""), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  EXPECT_FALSE(std::filesystem::exists(taken + ".tmp"));
}

class BadOptionTest : public PlayTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

// A row is the tail of an otherwise valid command line and starts with the option at fault, which
// is why front() is looked for in the message.
TEST_P(BadOptionTest, ExitsTwoWithUsage) {
  std::vector<std::string> args = {"--headless", "--data-dir", DataDir()};
  const std::vector<std::string>& bad = GetParam();
  args.insert(args.end(), bad.begin(), bad.end());
  const RunResult r = RunExecutable(args, temp.Path());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("usage: snowroll"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(bad.front()), std::string::npos) << "the message names the option: " << r.err;
  EXPECT_EQ(r.out, "") << "nothing was played";
}

// Covers an unknown option, values out of range or of the wrong kind, a missing value, overrides
// without the Asset.Field=value shape, and one file both replayed and recorded. A well-formed
// override that names nothing is a different failure with exit 3, tested below.
INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionTest,
    ::testing::Values(std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--plays", "0"},
                      std::vector<std::string>{"--plays", "two"}, std::vector<std::string>{"--seconds", "-1"},
                      std::vector<std::string>{"--seconds", "nan"}, std::vector<std::string>{"--seed", "-3"},
                      std::vector<std::string>{"--input", "sideways"}, std::vector<std::string>{"--set", "PlayTime"},
                      std::vector<std::string>{"--set", "GeneralData.=1"}, std::vector<std::string>{"--replay"},
                      std::vector<std::string>{"--replay", "same", "--record", "same"}));

struct BadSet {
  const char* assignment;
  const char* message;
};

class BadSetTest : public PlayTest, public ::testing::WithParamInterface<BadSet> {};

// The options parse here, so the refusal comes from the data and gives 3 instead of 2. Play writes
// report.json when a run succeeds, so its absence shows that the run was refused.
TEST_P(BadSetTest, ExitsThreeNamingWhatIsWrong) {
  const RunResult r = Play({"--set", GetParam().assignment, "--seconds", "1"});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(File("report.json")));
}

INSTANTIATE_TEST_SUITE_P(Sets, BadSetTest,
                         ::testing::Values(BadSet{"NoSuch.Field=1", "NoSuch"},
                                           BadSet{"GeneralData.NoField=1", "NoField"},
                                           BadSet{"GeneralData.PlayTime=abc", "PlayTime"},
                                           BadSet{"GeneralData.StartCameraEnabled=7", "StartCameraEnabled"}));

// A copy of the built-in assets with one file changed.
class BrokenAssetsTest : public PlayTest {
 protected:
  // Copies the whole asset tree. Two tests also call it by hand between cases; they delete the old
  // copy first, because copying onto existing files without an overwrite option is an error.
  void SetUp() override {
    std::error_code ec;
    std::filesystem::copy(AssetRoot(), Assets(), std::filesystem::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << ec.message();
  }
  std::filesystem::path Assets() const { return temp.Path() / "assets"; }
  // Changes the first occurrence alone. A missing `from` is recorded as a failure, so a renamed
  // value in the assets cannot go unnoticed.
  void Replace(const std::string& relative, const std::string& from, const std::string& to) {
    const std::filesystem::path file = Assets() / relative;
    std::string text = testing_support::TempDir::Read(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << relative;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // run reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  RunResult PlayCopy() { return Play({"--assets", Assets().string(), "--seconds", "2", "--input", "forward"}); }
};

// The control for the tests below: the copy itself plays, so their exit 3 comes from the edit.
TEST_F(BrokenAssetsTest, UnchangedCopyPlays) {
  const RunResult r = PlayCopy();
  EXPECT_EQ(r.code, 0) << r.err;
}

// The index counts from 0, so Contents[1] is the second field. The message must carry the member,
// the unknown value and the file, enough to find the entry.
TEST_F(BrokenAssetsTest, StageNamingAnUnknownFieldNamesTheMemberAndFile) {
  Replace("Data/StageData.json", "\"Snow_01\"", "\"Snow_99\"");
  const RunResult r = PlayCopy();
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("Contents[1].FieldName"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Snow_99"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("StageData.json"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(File("report.json")));
}

// The stage data is untouched here; the template file it points to is gone, so the message gives
// that path next to the member.
TEST_F(BrokenAssetsTest, MissingFieldTemplateNamesTheMemberAndPath) {
  // The second field of the first stage.
  std::filesystem::remove(Assets() / "Prefabs/Field/Snow_01.json");
  const RunResult r = PlayCopy();
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("Contents[1].FieldName"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Prefabs/Field/Snow_01"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(File("report.json")));
}

TEST_F(BrokenAssetsTest, MissingBlockTemplateNamesTheMemberAndPath) {
  Replace("Data/StageData.json", "\"Prefabs/Item/FieldBlock\"", "\"Prefabs/Item/Gone\"");
  const RunResult r = PlayCopy();
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("BlockPrefabPath"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Prefabs/Item/Gone"), std::string::npos) << r.err;
}

TEST_F(BrokenAssetsTest, StageDataThatIsNotJsonNamesTheFile) {
  std::ofstream(Assets() / "Data/StageData.json", std::ios::binary | std::ios::trunc) << "{\"Contents\": [";
  const RunResult r = PlayCopy();
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("StageData.json"), std::string::npos) << r.err;
}

// A scene whose name is not UTF-8 plays, and the report writes the name with U+FFFD in place of
// the stray byte instead of stopping the program.
TEST_F(BrokenAssetsTest, ASceneNameThatIsNotUtf8IsWrittenEscaped) {
  // 0xFF and 0xFE cannot occur in UTF-8, so both are replaced, and the name in the report ends in
  // two U+FFFD of three bytes apiece.
  const std::string name = "Ingame\xff\xfe";
  std::filesystem::copy_file(Assets() / "Scenes/Ingame.json", Assets() / "Scenes" / (name + ".json"));
  const RunResult r = Play({"--assets", Assets().string(), "--scene", name, "--seconds", "1", "--trace", File("trace.jsonl")});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = testing_support::TempDir::Read(File("report.json"));
  const nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
  ASSERT_TRUE(report.is_object()) << text;
  EXPECT_EQ(report["scene"], "Ingame\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_FALSE(Trace().empty());
}

// Data a run depends on that is broken in ways the loaders once took: each exits 3 within a few
// seconds, naming the file and the member.
TEST_F(BrokenAssetsTest, MutatedDataExitsThreeNamingFileAndMember) {
  // Opens and closes match, so the text is valid JSON and the refusal has to come from the nesting
  // depth.
  std::string deep;  // 15,000 levels of child objects
  for (int i = 0; i < 15000; ++i) deep += "{\"name\": \"n\", \"children\": [";
  for (int i = 0; i < 15000; ++i) deep += "]}";
  // The first `from` in the file is replaced by `to`. The 17 << 20 spaces are legal JSON,
  // 17,825,792 characters that break nothing but the 16,777,216 limit. 1e39 is beyond a float's
  // range of about 3.4e38. 65536 x 65537 is 4,295,032,832, which would wrap to 65,536 in 32 bits
  // and pass under the limit of 100,000 blocks, so the expected message names the dimension; 1000
  // x 1000 is refused by its product.
  const struct {
    const char* file;
    const char* from;
    std::string to;
    std::vector<std::string> mentions;
  } cases[] = {
      {"Prefabs/Field/Normal_20x15.json", "\"children\": [", "\"children\": [" + deep + ",",
       {"Normal_20x15.json", "nested more than"}},
      {"Data/GeneralData.json", "{", "{" + std::string(17 << 20, ' '), {"GeneralData.json", "above the limit of 16777216"}},
      {"Data/CharaParamData.json", "\"MoveSpeed\": 5.0", "\"MoveSpeed\": -5.0", {"CharaParamData.json", "MoveSpeed", "-5"}},
      {"Prefabs/Field/Normal_20x15.json", "\"_depth\": 15", "\"_depth\": -15", {"Normal_20x15.json", "_depth", "-15"}},
      {"Data/GeneralData.json", "\"PlayTime\"", "\"PlayTime\": 1e39, \"Unused\"", {"GeneralData.json", "PlayTime", "1e+39"}},
      {"Data/GeneralData.json", "\"PlayTime\"", "\"PlayTime\": -5, \"Unused\"", {"GeneralData.json", "PlayTime", "-5"}},
      {"Data/CharaParamData.json", "\"Datas\"", "\"Datas\": [], \"Unused\"", {"CharaParamData.json", "Datas", "no rows"}},
      {"Data/StageData.json", "\"Contents\"", "\"Contents\": [], \"Unused\"", {"StageData.json", "Contents", "no fields"}},
      {"Data/StageListData.json", "\"Contents\"", "\"Contents\": [], \"Unused\"",
       {"StageListData.json", "Stages[0]", "Contents", "no fields"}},
      {"Prefabs/Field/Normal_20x15.json", "\"type\": \"FieldBlockContainer\"",
       "\"type\": \"FieldBlockContainer\", \"_width\": 65536, \"_depth\": 65537", {"Normal_20x15.json", "_depth", "65537"}},
      {"Prefabs/Field/Normal_20x15.json", "\"type\": \"FieldBlockContainer\"",
       "\"type\": \"FieldBlockContainer\", \"_width\": 1000, \"_depth\": 1000", {"Normal_20x15", "1000000 blocks, above the limit of 100000"}},
      {"Settings/InputSettings.json", "{", "{\"bogus\": ", {"InputSettings.json"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(Assets());
    SetUp();  // a fresh copy per case
    std::string text = testing_support::TempDir::Read(Assets() / c.file);
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from << " not in " << c.file;
    text.replace(at, std::string(c.from).size(), c.to);
    // "Unused" stands for the member the replacement opened: drop it with its value.
    const size_t unused = text.find(", \"Unused\"");
    // Rows that override a member park its old value under the key "Unused", which keeps the text
    // valid until here. With an old value of 60, `"PlayTime": -5, "Unused": 60` ends as
    // `"PlayTime": -5`.
    if (unused != std::string::npos) {
      const size_t colon = text.find(':', unused);
      // `depth` counts brackets opened inside the value. In `, "Unused": [1, 2], "B": 3` the comma
      // after 1 is passed at depth 1, the bracket returns it to 0, and the comma before "B" ends
      // the scan.
      size_t end = colon + 1, depth = 0;
      for (; end < text.size(); ++end) {
        const char ch = text[end];
        if (ch == '[' || ch == '{') ++depth;
        // A closing bracket at depth 0 belongs to the enclosing object, so the value was its last
        // member. The decrement wraps there, but the loop is left and `depth` is not read again.
        if ((ch == ']' || ch == '}') && depth-- == 0) break;
        if (ch == ',' && depth == 0) break;
      }
      // The leading comma goes with the value, and the character that stopped the scan stays to
      // separate or close what follows.
      text.erase(unused, end - unused);
    }
    std::ofstream(Assets() / c.file, std::ios::binary | std::ios::trunc) << text;
    const auto start = std::chrono::steady_clock::now();
    // The executable, so that its memory is measured on its own (and a crash is an exit code).
    const RunResult r = RunExecutable({"--headless", "--data-dir", DataDir(), "--quiet", "--assets", Assets().string(),
                                       "--seconds", "2", "--input", "forward", "--report", File("report.json")},
                                      temp.Path());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The text is cut to 80 characters because one replacement is 17 MiB long.
    EXPECT_EQ(r.code, 3) << c.file << " " << c.to.substr(0, 80) << ": " << r.err;
    for (const std::string& m : c.mentions) EXPECT_NE(r.err.find(m), std::string::npos) << m << " in: " << r.err;
    EXPECT_LT(seconds, 20.0) << c.file << " " << c.to.substr(0, 80);
    EXPECT_FALSE(std::filesystem::exists(File("report.json"))) << "refused, not played";
  }
  // In bounded memory: the largest of those runs (a grid of 65536 x 65537 blocks asked for among
  // them) stayed far below what building any of the asked-for grids would take.
  rusage usage{};
  // For children the peak is that of the largest one waited for, not a sum, so one check after the
  // loop covers the runs. On Linux it is in KiB, and the limit of 786,432 is 768 MiB. It also
  // counts children this process ran for earlier tests.
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, kMaxRunKiB) << "peak resident KiB of one run";
}

// A game scene without an object it must hold is refused when it loads: exit 3 naming the scene's
// file and every missing component with what it is for, before anything of it plays.
TEST_F(BrokenAssetsTest, ASceneWithoutTheObjectsItMustHoldExitsThreeNamingThem) {
  const struct {
    const char* scene;
    std::vector<std::string> drop;  // root objects taken out (with those referring to them); "*": all
    std::vector<std::string> mentions;
  } cases[] = {
      {"Ingame", {"SceneVM"}, {"Ingame.json", "InGameSceneVM (the play's start)"}},
      {"Ingame", {"SceneVM", "Stage", "InputManager"}, {"StageManager (the stage layout)", "CRInputManager"}},
      {"Ingame", {"*"}, {"Parameter", "StageManager", "CRInputManager", "UIController", "VeskPopupManager",
                         "VeskAudioManager", "InGameSceneVM", "CharaVM (the player's character)", "CharaView",
                         "CharacterController"}},
      {"Goal", {"Effects"}, {"Goal.json", "WaterEffectManager (the water effects)"}},
      {"Goal", {"Islands", "GoalSceneVM"}, {"IslandManager", "GoalSceneVM"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(Assets());
    SetUp();
    const std::filesystem::path file = Assets() / "Scenes" / (std::string(c.scene) + ".json");
    nlohmann::json doc = nlohmann::json::parse(testing_support::TempDir::Read(file));
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& object : doc["objects"]) {
      const std::string name = object.value("name", "");
      bool dropped = false;
      for (const std::string& d : c.drop) dropped = dropped || d == "*" || d == name;
      if (!dropped) kept.push_back(object);
    }
    // A drop name that matches nothing would leave the scene whole and the run valid; this catches
    // a row where no name matched.
    ASSERT_LT(kept.size(), doc["objects"].size()) << c.scene << ": nothing dropped";
    doc["objects"] = kept;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << doc.dump(1);
    std::filesystem::remove(File("report.json"));
    const RunResult r = Play({"--assets", Assets().string(), "--scene", c.scene, "--seconds", "2", "--input", "forward"});
    EXPECT_EQ(r.code, 3) << c.scene << ": " << r.err;
    // Rows with several fragments require the one refusal to list the missing components together,
    // not stop at the first.
    for (const std::string& m : c.mentions) EXPECT_NE(r.err.find(m), std::string::npos) << m << " in: " << r.err;
    EXPECT_FALSE(std::filesystem::exists(File("report.json"))) << "refused, not played";
  }
}

// The option is well formed but the scene it names is absent, so this counts as bad data with 3,
// not bad usage with 2.
TEST_F(PlayTest, UnknownSceneExitsThreeNamingIt) {
  const RunResult r = Play({"--scene", "NoSuchScene", "--seconds", "1"});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("NoSuchScene"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace integration
