// The bot: a seed repeats its play exactly, and it plays as a decent player would — it clears
// the first stages, including the first match, which a thumb that never taps loses, and on each
// of them it levels up more than once though the bridges take snow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

TEST_F(PlayTest, TheBotRepeatsItsPlayForASeed) {
  std::string reports[2];
  for (std::string& report : reports) {
    const RunResult r = Play({"--input", "bot", "--seed", "5", "--stage", "2", "--seconds", "8", "--trace", File("trace.jsonl")});
    ASSERT_EQ(r.code, 0) << r.err;
    report = Report().dump() + std::to_string(Trace().size()) + Trace().back().dump();
  }
  EXPECT_EQ(reports[0], reports[1]);
}

TEST_F(PlayTest, TheBotClearsTheFirstStagesAndPlaysTheMatch) {
  const nlohmann::json general = Asset("Data/GeneralData.json");
  double plainest = 1e9;  // the plainest block's score
  for (const auto& s : general["ItemScores"]) plainest = std::min(plainest, s.get<double>());
  ASSERT_LT(plainest, 1e9);
  // Stage 3 is the first one that ends in the arena.
  for (const char* stage : {"1", "2", "3"}) {
    for (const char* seed : {"1", "2"}) {
      SCOPED_TRACE(std::string("stage ") + stage + ", seed " + seed);
      const RunResult r = Play({"--input", "bot", "--seed", seed, "--stage", stage, "--until-clear"});
      ASSERT_EQ(r.code, 0) << r.err;
      const nlohmann::json report = Report();
      EXPECT_EQ(report["result"], "win") << report.dump();
      EXPECT_GT(report["bridgeSpent"].get<double>(), 0.0) << "it paid for the decks it crossed";
      EXPECT_GE(report["highestLevel"].get<int>(), 2) << "two level-ups or more: " << report.dump();
      EXPECT_GE(report["highestLevel"].get<int>(), report["level"].get<int>());
      // Every block picked is worth at least the plainest block's score, so the blocks cannot
      // outnumber the snow the play gathered (the arena switching fields off picks nothing).
      EXPECT_LE(report["blocksPicked"].get<double>() * plainest,
                report["score"].get<double>() + report["bridgeSpent"].get<double>() + 1e-3)
          << report.dump();
    }
  }
  const RunResult still = Play({"--input", "forward", "--seed", "1", "--stage", "3", "--until-clear",
                                "--set", "GeneralData.BridgeScorePerMetre=0"});
  ASSERT_EQ(still.code, 0) << still.err;
  EXPECT_EQ(Report()["result"], "lose") << "the same match is lost without a tap";
}

// The runner's plays go on through the bonus run after a win: the bot has to carry the ball over
// the sea too, or a won play never ends.
TEST_F(PlayTest, TheBotPlaysOnThroughTheBonusRun) {
  const RunResult r = Play({"--input", "bot", "--seed", "1", "--stage", "1", "--plays", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  EXPECT_EQ(report["plays"], 2) << report.dump();
  EXPECT_EQ(report["stage"], 2) << "the win on stage 1 moved the play on: " << report.dump();
}

}  // namespace
}  // namespace integration
