// Whole plays of the in-game scene through the headless runner: the start, running, the bridges
// to the goal, the countdown's end, and the clear popup's button starting a fresh play.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

// Runs whole plays through the fixture and checks the report and the trace they leave. Each test
// calls Play, asserts exit code 0, then reads the results, since the files hold only what that run
// wrote. Most checks walk the trace in pairs, with p as the previous step and q as the current
// one, and compare the change between them with the authored tables. The random runs and the
// countdown cases are parameterized, so one body covers several seeds or play times.
std::string State(const nlohmann::json& line) { return line.value("state", std::string("?")); }
double X(const nlohmann::json& l) { return At(l, "position", 0); }
double Y(const nlohmann::json& l) { return At(l, "position", 1); }
double Z(const nlohmann::json& l) { return At(l, "position", 2); }

TEST_F(PlayTest, FixedSecondsRunWholeFramesAndPhysicsSteps) {
  const RunResult r = Play({"--seconds", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["scene"], "Ingame");
  // 2 s at 60 frames a second is 120 frames, while the 0.02 s physics step gives 100 steps, so the
  // two counts differ.
  EXPECT_EQ(report["frames"], 120);
  EXPECT_EQ(report["physicsSteps"], 100);
  EXPECT_NEAR(Num(report, "seconds"), 2.0, 1e-5);
  EXPECT_EQ(report["plays"], 0);
  EXPECT_TRUE(report["clearPopupAt"].is_null());
  const auto trace = Trace();
  // One trace line per physics step, not per frame.
  ASSERT_EQ(trace.size(), 100u);
  for (size_t i = 0; i < trace.size(); ++i) {
    // Steps count from 1: trace[0] is step 1 at t = 0.02, the time at the end of that step.
    EXPECT_EQ(trace[i]["step"], static_cast<int>(i + 1));
    EXPECT_NEAR(Num(trace[i], "t"), kStep * static_cast<double>(i + 1), 1e-5);
  }
}

// Each launch without --seed lays out its own first play (block kinds and jitter come from the
// global generator, seeded from the clock); the same --seed lays out the same one.
TEST_F(PlayTest, LaunchesWithoutASeedLayOutDifferentFirstPlaysAndOneSeedRepeatsItsLayout) {
  auto launch = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--data-dir", DataDir(), "--seconds", "0.1", "--report", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult r = RunExecutable(args, temp.Path());
    EXPECT_EQ(r.code, 0) << r.err;
    const nlohmann::json report = nlohmann::json::parse(r.out, nullptr, false);
    EXPECT_TRUE(report.is_object()) << r.out;
    return report.is_object() ? report : nlohmann::json::object();
  };
  const nlohmann::json a = launch({}), b = launch({});
  ASSERT_TRUE(a.contains("layout") && b.contains("layout"));
  EXPECT_NE(a["seed"], b["seed"]);
  EXPECT_NE(a["layout"], b["layout"]);
  auto blocks = [](const nlohmann::json& r) {
    const std::string layout = r["layout"].get<std::string>();
    return layout.substr(0, layout.find(':'));
  };
  EXPECT_EQ(blocks(a), blocks(b)) << "the same number of blocks either way";
  EXPECT_NE(blocks(a), "0");

  const nlohmann::json c = launch({"--seed", "42"}), d = launch({"--seed", "42"});
  EXPECT_EQ(c["seed"], 42);
  EXPECT_EQ(c["layout"], d["layout"]);
  EXPECT_NE(c["layout"], launch({"--seed", "43"})["layout"]);
  // A launch's clock seed, given back as --seed, repeats that launch's layout.
  EXPECT_EQ(launch({"--seed", std::to_string(a["seed"].get<unsigned>())})["layout"], a["layout"]);
}

TEST_F(PlayTest, StartsRunningOnTheFirstFieldAtLevelZero) {
  const RunResult r = Play({"--seconds", "0.5", "--seed", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto trace = Trace();
  ASSERT_FALSE(trace.empty());
  const nlohmann::json& first = trace.front();
  EXPECT_EQ(State(first), "Normal");
  EXPECT_EQ(first["fieldIndex"], 0);
  EXPECT_EQ(first["level"], 0);
  EXPECT_DOUBLE_EQ(Num(first, "moveSpeed"), LevelTable().at(0).moveSpeed);
  // The field is centred on x = 0, so half its width bounds x on both sides.
  const double half = FieldWidth(StageFieldNames().at(0)) / 2;
  EXPECT_LE(std::abs(X(first)), half);
  EXPECT_NEAR(Y(first), 0.0, 1e-4);
  EXPECT_GE(Z(first), 0.0);
  EXPECT_GT(At(first, "forward", 2), 0.99) << "the character faces along the run";
  // Scene input without a finger: the character stands.
  for (const auto& line : trace) {
    // No --input option is given, so the input pair must stay exactly zero, and with it the
    // position must equal the first line's exactly.
    EXPECT_EQ(line["input"], nlohmann::json::array({0.0, 0.0}));
    EXPECT_EQ(line["position"], first["position"]);
  }
}

// Nothing is picked up before the player moves: the start point stands clear of the first
// field's blocks (their jitter included) on every authored stage, the repeating cycle too.
TEST_F(PlayTest, NoBlockIsPickedUpBeforeThePlayerMoves) {
  for (const int stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
    for (const int seed : {1, 2, 3, 4}) {
      const RunResult r = Play({"--seconds", "1", "--stage", std::to_string(stage), "--seed", std::to_string(seed)});
      ASSERT_EQ(r.code, 0) << r.err;
      const nlohmann::json report = Report();
      EXPECT_EQ(report["blocksPicked"], 0) << "stage " << stage << ", seed " << seed;
      EXPECT_EQ(Num(report, "score"), 0.0) << "stage " << stage << ", seed " << seed;
    }
  }
}

TEST_F(PlayTest, ForwardRunCrossesEveryBridgeToTheGoalAndOpensTheClearPopup) {
  // Free decks: this run is about the way to the goal, not about paying for it.
  const RunResult r = Play({"--input", "forward", "--set", "GeneralData.BridgeScorePerMetre=0"});
  ASSERT_EQ(r.code, 0) << r.err;
  const int fields = static_cast<int>(StageFieldNames().size());
  ASSERT_GE(fields, 2);
  const nlohmann::json report = Report();
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["plays"], 1);
  EXPECT_EQ(report["fieldIndex"], fields - 1);
  ASSERT_TRUE(report["clearPopupAt"].is_number()) << report.dump();
  EXPECT_LT(Num(report, "clearPopupAt"), GeneralNumber("PlayTime")) << "the goal, not the countdown, opened it";
  EXPECT_NEAR(Num(report, "clearPopupAt"), Num(report, "seconds"), 1e-4) << "the run stops when the popup opens";
  EXPECT_GT(report.value("blocksPicked", 0), 0);

  const auto trace = Trace();
  ASSERT_GT(trace.size(), 10u);
  int bridges = 0;
  for (size_t i = 1; i < trace.size(); ++i) {
    const auto& p = trace[i - 1];
    const auto& q = trace[i];
    EXPECT_GE(Z(q), Z(p) - 1e-5) << "step " << q["step"];
    if (State(q) == "Bridge" && State(p) != "Bridge") ++bridges;
    const int rise = q["fieldIndex"].get<int>() - p["fieldIndex"].get<int>();
    EXPECT_TRUE(rise == 0 || rise == 1) << "step " << q["step"];
    if (rise == 1) {
      EXPECT_EQ(State(p), "Bridge") << "the field index rises at a bridge's end, step " << q["step"];
    }
  }
  EXPECT_EQ(bridges, fields) << "every field ends on its bridge; the last leads to the goal";
  EXPECT_EQ(trace.back()["fieldIndex"], fields - 1);
}

// The countdown ticks once a second from its start and completes on the tick after the time is
// used up: a fractional play time rounds up to the next whole second.
struct CountdownCase {
  // Kept as text because it is pasted unchanged into the --set argument; seconds is when the popup
  // should open, so "1.5" pairs with 2.0.
  const char* playTime;
  double seconds;
};

class CountdownTest : public PlayTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, CountdownEndOpensTheClearPopup) {
  const CountdownCase c = GetParam();
  const RunResult r = Play({"--set", std::string("GeneralData.PlayTime=") + c.playTime});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["plays"], 1);
  ASSERT_TRUE(report["clearPopupAt"].is_number()) << report.dump();
  // The popup may show up to one frame off the tick, hence a tolerance of 1/60 s plus rounding.
  EXPECT_NEAR(Num(report, "clearPopupAt"), c.seconds, kFrame + 1e-4);
  // Without an input option the character has not left the first field, so only the countdown can
  // have opened the popup.
  EXPECT_EQ(report["fieldIndex"], 0);
  EXPECT_EQ(report["state"], "Normal");
}

INSTANTIATE_TEST_SUITE_P(PlayTimes, CountdownTest,
                         ::testing::Values(CountdownCase{"3", 3.0}, CountdownCase{"1.5", 2.0},
                                           CountdownCase{"7", 7.0}));

TEST_F(PlayTest, ClearPopupButtonStartsAFreshPlayWithAFullCountdown) {
  const RunResult r = Play({"--input", "forward", "--plays", "3", "--set", "GeneralData.PlayTime=3", "--seed", "2",
                              "--set", "GeneralData.BridgeScorePerMetre=0"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["plays"], 3);
  ASSERT_TRUE(report["clearPopupAt"].is_number());
  EXPECT_NEAR(Num(report, "clearPopupAt"), 3.0, kFrame + 1e-4) << "the last play's own countdown";
  EXPECT_GE(Num(report, "seconds"), 9.0 - 1e-4);

  // Running straight ahead only ever moves forward, so a step back marks a reload.
  const auto trace = Trace();
  std::vector<size_t> starts{0};
  for (size_t i = 1; i < trace.size(); ++i)
    if (Z(trace[i]) < Z(trace[i - 1]) - 1.0) starts.push_back(i);
  ASSERT_EQ(starts.size(), 3u) << "three plays in the trace";
  starts.push_back(trace.size());
  for (size_t p = 1; p < 3; ++p) {
    const nlohmann::json& first = trace[starts[p]];
    const nlohmann::json& lastOfPrevious = trace[starts[p] - 1];
    EXPECT_EQ(first["level"], 0);
    EXPECT_EQ(first["fieldIndex"], 0);
    EXPECT_EQ(State(first), "Normal");
    EXPECT_EQ(first["position"], trace[0]["position"]) << "play " << p + 1 << " starts where the first did";
    EXPECT_GT(Num(lastOfPrevious, "score"), 0.0);
    EXPECT_LT(Num(first, "score"), Num(lastOfPrevious, "score")) << "play " << p + 1 << " starts with a new score";
    EXPECT_DOUBLE_EQ(Num(first, "moveSpeed"), LevelTable().at(0).moveSpeed);
    // A full countdown: the play lasts its 3 seconds again (150 steps, less the reload frame).
    EXPECT_GE(starts[p + 1] - starts[p], 148u) << "play " << p + 1;
  }
  EXPECT_GE(starts[1] - starts[0], 148u);
}

TEST_F(PlayTest, RunningMovesAtTheLevelSpeedOfTheScore) {
  // Blocks worth more than usual, so one straight run climbs through several levels.
  const RunResult r = Play({"--input", "forward", "--set", "GeneralData.ItemScores=[12,12,12,12,12,12,12]",
                              "--set", "GeneralData.BridgeScorePerMetre=0"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto table = LevelTable();
  ASSERT_GE(table.size(), 3u);
  const auto trace = Trace();
  ASSERT_GT(trace.size(), 10u);
  std::set<int> levels;
  int moving = 0;
  for (size_t i = 0; i < trace.size(); ++i) {
    const auto& q = trace[i];
    const LevelRow& row = RowForScore(table, Num(q, "score"));
    EXPECT_EQ(q["level"], row.level) << "score " << q["score"] << " at step " << q["step"];
    EXPECT_DOUBLE_EQ(Num(q, "moveSpeed"), row.moveSpeed) << "step " << q["step"];
    levels.insert(q["level"].get<int>());
    if (i == 0) continue;
    const auto& p = trace[i - 1];
    if (State(p) != "Normal" || State(q) != "Normal" || q["input"] == nlohmann::json::array({0.0, 0.0})) continue;
    // The step moves along the new facing at the speed the level had before the step's pickups.
    const double d = Num(p, "moveSpeed") * kStep;
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(At(q, "position", k) - At(p, "position", k), At(q, "forward", k) * d, 1e-4)
          << "axis " << k << " at step " << q["step"];
    ++moving;
  }
  EXPECT_GT(moving, 100);
  EXPECT_GE(levels.size(), 3u) << "the run should climb through several levels";
}

class RandomRunTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomRunTest, StaysInsideTheFieldAndTurnsAtRotateSpeed) {
  const RunResult r = Play({"--input", "random", "--seed", std::to_string(GetParam()), "--seconds", "20"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto names = StageFieldNames();
  // The largest turn in one physics step, in radians like the result of AngleXZ.
  const double maxTurn = GeneralNumber("RotateSpeed") * kStep;
  const double margin = 2.0;  // the strip along each side edge that the character never enters
  const auto trace = Trace();
  // 20 s / 0.02 s = 1000 steps, so the run must not end early.
  ASSERT_EQ(trace.size(), 1000u);
  int turning = 0;
  for (size_t i = 1; i < trace.size(); ++i) {
    const auto& p = trace[i - 1];
    const auto& q = trace[i];
    const int field = q["fieldIndex"].get<int>();
    ASSERT_LT(field, static_cast<int>(names.size()));
    EXPECT_NEAR(Y(q), 0.0, 1e-4) << "step " << q["step"];
    // The side limit and the turning rule below hold on a field, not on a bridge.
    if (State(q) != "Normal") continue;
    // For a field 20 wide the limit is 20 / 2 - 2 = 8 to either side.
    EXPECT_LE(std::abs(X(q)), FieldWidth(names[field]) / 2 - margin + 1e-4) << "step " << q["step"];
    // Never faster than the level's speed; sliding off a solid block may add a sliver.
    const double moved = std::hypot(X(q) - X(p), Z(q) - Z(p));
    EXPECT_LE(moved, Num(p, "moveSpeed") * kStep * 1.02 + 1e-4) << "step " << q["step"];
    if (State(p) != "Normal") continue;
    const double ix = At(q, "input", 0), iy = At(q, "input", 1);
    // A zero input has no direction to turn towards.
    if (ix == 0 && iy == 0) continue;
    const double turned = AngleXZ(At(p, "forward", 0), At(p, "forward", 2), At(q, "forward", 0), At(q, "forward", 2));
    // The input's second axis maps to z on the ground plane.
    const double wanted = AngleXZ(At(p, "forward", 0), At(p, "forward", 2), ix, iy);
    // The character turns the whole way when the wanted angle fits in one step, and by maxTurn
    // otherwise. With maxTurn 0.2, a wanted 0.05 turns 0.05 and a wanted 1.0 turns 0.2.
    EXPECT_NEAR(turned, std::min(maxTurn, wanted), 2e-3) << "step " << q["step"];
    // Counts only steps where the speed limit was in force, so the check below shows that the
    // limit was really exercised.
    if (wanted > maxTurn) ++turning;
  }
  EXPECT_GT(turning, 10) << "random input should make the character turn";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRunTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace integration
