// The loop a player goes round: a play ends won, timed out or lost; a win stores the next stage at
// once and goes on to its bonus run, which starts from what the play reached; --plays carries on
// from the stored stage as a returning player would. Bridges are paid from the snow collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalyticsSdk.h"
#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

constexpr const char* kFreeDecks = "GeneralData.BridgeScorePerMetre=0";

std::string Scene(const nlohmann::json& line) { return line.value("scene", std::string("?")); }
std::string State(const nlohmann::json& line) { return line.value("state", std::string("?")); }

// The stored stage number, read by a fresh process: what a restarted game would play.
int StoredStage(const std::vector<std::string>& base, const std::filesystem::path& scratch) {
  std::vector<std::string> args = base;
  args.insert(args.begin(), "--headless");
  for (const char* a : {"--seconds", "0.1", "--report", "-"}) args.push_back(a);
  const RunResult r = RunExecutable(args, scratch);
  EXPECT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = nlohmann::json::parse(r.out, nullptr, false);
  EXPECT_TRUE(report.is_object()) << r.out;
  return report.is_object() ? report.value("stage", -1) : -1;
}

TEST_F(PlayTest, NoInputRunsOutOfTimeAndKeepsTheStage) {
  const RunResult r = Play({"--set", "GeneralData.PlayTime=3"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  EXPECT_EQ(report["result"], "timeout");
  EXPECT_EQ(report["stage"], 1);
  EXPECT_EQ(report["plays"], 1);
  EXPECT_EQ(StoredStage(Base(), temp.Path()), 1) << "a time-out does not advance the stage";
}

TEST_F(PlayTest, AWinStoresTheNextStageAndItReadsBackAfterARestart) {
  const RunResult r = Play({"--input", "forward", "--set", kFreeDecks});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  EXPECT_EQ(report["result"], "win");
  EXPECT_EQ(report["stage"], 1);
  EXPECT_EQ(StoredStage(Base(), temp.Path()), 2);
  // And a pinned stage is what the next play plays.
  const RunResult again = Play({"--stage", "7", "--seconds", "0.5"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(Report()["stage"], 7);
  EXPECT_EQ(Report()["result"], "none") << "the play goes on";
}

TEST_F(PlayTest, PlaysGoOnThroughTheBonusRunFromTheStoredStage) {
  const RunResult r = Play({"--input", "forward", "--plays", "3", "--set", kFreeDecks, "--set", "GeneralData.PlayTime=12"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  EXPECT_EQ(report["plays"], 3);
  const auto trace = Trace();
  ASSERT_FALSE(trace.empty());
  // Ingame, Goal (bonus run), Ingame, Goal, Ingame: two wins, then the third play.
  std::vector<std::string> scenes;
  for (const auto& line : trace)
    if (scenes.empty() || scenes.back() != Scene(line)) scenes.push_back(Scene(line));
  ASSERT_EQ(scenes, (std::vector<std::string>{"Ingame", "Goal", "Ingame", "Goal", "Ingame"}));
  EXPECT_EQ(report["stage"], 3) << "each play continues from the stage the last win stored";
  // Each bonus run starts from the score and level its play reached.
  for (size_t i = 1; i < trace.size(); ++i) {
    if (Scene(trace[i]) != "Goal" || Scene(trace[i - 1]) != "Ingame") continue;
    EXPECT_EQ(State(trace[i]), "Goal");
    EXPECT_DOUBLE_EQ(Num(trace[i], "score"), Num(trace[i - 1], "score")) << "step " << trace[i]["step"];
    EXPECT_EQ(trace[i]["level"], trace[i - 1]["level"]) << "step " << trace[i]["step"];
    EXPECT_GT(Num(trace[i], "score"), 0.0);
  }
  // The bonus run rolls out its score before the next stage starts.
  for (size_t i = 1; i < trace.size(); ++i)
    if (Scene(trace[i]) == "Ingame" && Scene(trace[i - 1]) == "Goal") {
      EXPECT_DOUBLE_EQ(Num(trace[i - 1], "score"), 0.0);
      EXPECT_EQ(trace[i]["level"], 0) << "a fresh play";
    }
}

TEST_F(PlayTest, SnowPaysForTheDecksAndAnEmptyBallStopsAtTheDeckEnd) {
  // Walking straight ahead collects too little for the first bridge of the first stage.
  const RunResult r = Play({"--input", "forward", "--set", "GeneralData.PlayTime=8"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  EXPECT_EQ(report["result"], "timeout");
  EXPECT_EQ(report["state"], "Bridge");
  EXPECT_DOUBLE_EQ(Num(report, "score"), 0.0);
  const auto trace = Trace();
  double before = -1;  // the score when the bridge was entered
  for (size_t i = 1; i < trace.size() && before < 0; ++i)
    if (State(trace[i]) == "Bridge" && State(trace[i - 1]) != "Bridge") before = Num(trace[i - 1], "score");
  ASSERT_GT(before, 0.0);
  EXPECT_NEAR(Num(report, "bridgeSpent"), before, 1e-4) << "every bit of snow went into the deck";
  // Stopped at the deck's end: the last second does not move, though the finger pushes on.
  const auto& last = trace.back();
  const auto& secondAgo = trace[trace.size() - 50];
  EXPECT_EQ(last["position"], secondAgo["position"]);
  EXPECT_NE(last["input"], nlohmann::json::array({0.0, 0.0}));
}

TEST_F(PlayTest, RunningIntoTheArenaWithoutPlayingTheMatchLosesAndRetriesTheStage) {
  // Stage 3 ends in the arena; free decks bring a straight run there, where it never taps.
  const RunResult r = Play({"--stage", "3", "--input", "forward", "--plays", "2", "--set", kFreeDecks});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  EXPECT_EQ(report["result"], "lose");
  EXPECT_EQ(report["stage"], 3) << "the retry plays the same stage";
  EXPECT_EQ(report["plays"], 2);
  bool battled = false;
  for (const auto& line : Trace()) battled = battled || State(line) == "Battle";
  EXPECT_TRUE(battled);
  EXPECT_EQ(StoredStage(Base(), temp.Path()), 3);
}

// The match in the arena switches the fields off, and their blocks with them: those blocks were
// not picked. The count the run ends with is the count it had before the match (none are picked
// in the arena), whether the report is taken before the match or after it.
TEST_F(PlayTest, BlocksSwitchedOffForTheMatchDoNotCountAsPicked) {
  const std::vector<std::string> run = {"--stage", "3", "--input", "forward", "--set", kFreeDecks, "--seed", "4"};
  RunResult r = Play(run);
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json after = Report();
  ASSERT_EQ(after["result"], "lose");
  const auto trace = Trace();
  double battleAt = -1;
  for (const auto& line : trace)
    if (State(line) == "Battle") {
      battleAt = Num(line, "t");
      break;
    }
  ASSERT_GT(battleAt, 1.0) << "the run reached the arena";

  std::vector<std::string> before = run;
  before.insert(before.end(), {"--seconds", std::to_string(battleAt - 0.1)});
  r = Play(before);
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json running = Report();
  ASSERT_NE(running["state"], "Battle");
  ASSERT_GT(running["blocksPicked"].get<int>(), 0);
  EXPECT_EQ(after["blocksPicked"], running["blocksPicked"]);
}

TEST_F(PlayTest, AnalyticsTellStartClearAndTimeOutPerStage) {
  auto sdk = std::make_shared<engine::SimulatedAnalyticsSdk>();
  engine::Sdk::InstallAnalytics(sdk);
  auto ids = [&] {
    std::vector<std::string> out;
    for (const auto& e : sdk->DesignEvents()) out.push_back(e.EventId);
    return out;
  };
  ASSERT_EQ(Play({"--input", "forward", "--set", kFreeDecks}).code, 0);
  EXPECT_EQ(ids(), (std::vector<std::string>{"Start:0001", "Clear:0001"}));
  ASSERT_EQ(Play({"--set", "GeneralData.PlayTime=2"}).code, 0);
  EXPECT_EQ(ids(), (std::vector<std::string>{"Start:0001", "Clear:0001", "Start:0002", "TimeOut:0002"}));
  engine::Sdk::InstallAnalytics(nullptr);
}

}  // namespace
}  // namespace integration
