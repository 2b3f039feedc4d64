// The goal scene played headless: the character starts at the tuned level with score to spend,
// pays it out over the water, jumps and sinks; a recorded goal run replays to the same end.
#include <gtest/gtest.h>

#include <regex>

#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

constexpr double kSunkY = -4.0;

class GoalSceneTest : public PlayTest {
 protected:
  // The run ends with the character sunk, its score spent.
  void ExpectSunk(const nlohmann::json& report) {
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "Goal");
    EXPECT_EQ(report["state"], "Goal");
    EXPECT_NEAR(Num(report, "score"), 0.0, 1e-4);
    EXPECT_NEAR(At(report, "position", 1), kSunkY, 1e-3);
  }
};

TEST_F(GoalSceneTest, ForwardRunPaysOutItsScoreThenSinks) {
  const RunResult r = Play({"--scene", "Goal", "--input", "forward", "--seconds", "25"});
  ASSERT_EQ(r.code, 0) << r.err;
  ExpectSunk(Report());
  const auto trace = Trace();
  ASSERT_EQ(trace.size(), 1250u);
  const nlohmann::json& first = trace.front();
  EXPECT_EQ(first["state"], "Goal");
  EXPECT_EQ(first["level"], Asset("Data/GoalSceneData.json").value("StartCharaLevel", -1));
  EXPECT_GT(Num(first, "score"), 0.0) << "the goal character starts with score to spend";
  size_t sunkAt = trace.size();
  for (size_t i = 1; i < trace.size(); ++i) {
    EXPECT_EQ(trace[i]["state"], "Goal") << "step " << i + 1;
    EXPECT_LE(Num(trace[i], "score"), Num(trace[i - 1], "score") + 1e-6) << "score only pays out, step " << i + 1;
    EXPECT_GE(At(trace[i], "position", 1), kSunkY - 1e-3) << "never below the sunk depth, step " << i + 1;
    if (sunkAt == trace.size() && At(trace[i], "position", 1) <= kSunkY + 1e-3) sunkAt = i;
  }
  ASSERT_LT(sunkAt, trace.size()) << "the character sinks";
  // Once sunk it stays where it went down.
  for (size_t i = sunkAt; i < trace.size(); ++i) EXPECT_EQ(trace[i]["position"], trace[sunkAt]["position"]);
  EXPECT_GT(At(trace[sunkAt], "position", 2), At(first, "position", 2) + 10) << "it travelled along the course";
}

TEST_F(GoalSceneTest, ReplayedGoalRunRetracesTheRecordingAndSinks) {
  RunResult r = Play({"--scene", "Goal", "--input", "forward", "--seconds", "20", "--record", "goalrun"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto recorded = Trace();
  std::string name;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(RecordingsDir(), ec))
    if (std::regex_match(e.path().filename().string(), std::regex("goalrun_Player1_[0-9]{8}\\.json")))
      name = e.path().stem().string();
  ASSERT_FALSE(name.empty()) << "no recording written";

  r = Play({"--scene", "Goal", "--seconds", "23", "--replay", name});
  ASSERT_EQ(r.code, 0) << r.err;
  ExpectSunk(Report());
  const auto replayed = Trace();
  constexpr size_t kDelay = 150;  // the replay's 3 s start delay in physics steps
  ASSERT_GE(replayed.size(), recorded.size() + kDelay);
  for (size_t i = 0; i < recorded.size(); ++i) {
    nlohmann::json a = recorded[i], b = replayed[i + kDelay];
    for (auto* j : {&a, &b}) {
      j->erase("step");
      j->erase("t");
    }
    ASSERT_EQ(b, a) << "recorded step " << i + 1;
  }
}

}  // namespace
}  // namespace integration
