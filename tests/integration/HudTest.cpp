// What the player is shown and hears during a play: the HUD follows the score, level, stage and
// countdown, and pickups start the pickup sound (once per physics step at most: blocks taken in
// the same step share one sound).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/integration/PlayFixture.h"

namespace integration {
namespace {

TEST_F(PlayTest, HudShowsThePlayAsItStands) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const Case cases[] = {{"standing still", {"--seconds", "3"}},
                        {"running into blocks", {"--seconds", "9", "--input", "forward", "--seed", "3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = Play(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json report = Report();
    const nlohmann::json& hud = report["hud"];
    ASSERT_TRUE(hud.is_object()) << report.dump();
    EXPECT_EQ(hud["score"], std::to_string(static_cast<long long>(std::floor(Num(report, "score")))));
    EXPECT_EQ(hud["level"], "LV " + std::to_string(report["level"].get<int>() + 1));
    EXPECT_EQ(hud["stage"], "STAGE " + std::to_string(report.value("stage", 1)));
    const double remaining = GeneralNumber("PlayTime") - Num(report, "seconds");
    EXPECT_EQ(hud["time"], "00:" + std::to_string(static_cast<int>(std::ceil(remaining - 1e-6))));
  }
}

TEST_F(PlayTest, TheCountdownStopsWhenThePlayIsWon) {
  // The bot wins stage 1 with seed 3 well inside the play time, then stands at the clear popup.
  const RunResult r = Play({"--seconds", "30", "--input", "bot", "--seed", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  ASSERT_EQ(report["result"], "win") << report.dump();
  const double wonAt = Num(report, "clearPopupAt");
  ASSERT_LT(wonAt, 25.0) << report.dump();
  const int shown = static_cast<int>(std::ceil(GeneralNumber("PlayTime") - wonAt - 1e-6));
  // The label may have taken its last step up to one tick before the win, never after it.
  const auto label = [](int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "00:%02d", seconds);
    return std::string(text);
  };
  const std::string time = report["hud"]["time"];
  EXPECT_TRUE(time == label(shown) || time == label(shown + 1)) << time;
}

TEST_F(PlayTest, PickupsStartThePickupSound) {
  const RunResult r = Play({"--seconds", "9", "--input", "forward", "--seed", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = Report();
  const int picked = report["blocksPicked"].get<int>();
  ASSERT_GT(picked, 0);
  const int sounds = report["sounds"].value("SE/PickUp", 0);
  EXPECT_GE(sounds, 1) << report["sounds"].dump();
  EXPECT_LE(sounds, picked) << report["sounds"].dump();
}

// Each event a player cares about has its sound: the music once per play, a level-up sound for
// a new highest level, the building sound when snow goes into a deck, the popup sound when the
// popup opens — and none of them without the event.
TEST_F(PlayTest, EventsOfThePlayHaveTheirSounds) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool levelsUp;
    bool popup;
  };
  const Case cases[] = {
      {"standing until the time is up", {"--seconds", "3", "--set", "GeneralData.PlayTime=2"}, false, true},
      {"running with rich blocks",
       // The long authored stage asset, so five seconds of running stay short of the goal.
       {"--seconds", "5", "--input", "forward", "--seed", "3", "--set", "GeneralData.ItemScores=[12,12,12,12,12,12]",
        "--set", "StageListData.Stages=[]"},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = Play(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json report = Report();
    const nlohmann::json& sounds = report["sounds"];
    EXPECT_EQ(sounds.value("BGM/Ingame", 0), 1) << sounds.dump();
    EXPECT_EQ(sounds.value("SE/Popup", 0), c.popup ? 1 : 0) << sounds.dump();
    if (c.levelsUp) {
      EXPECT_GE(report["level"].get<int>(), 1);
      // One for each new highest level (a pickup worth two levels gives one), none for a level
      // won back after a bridge took it.
      EXPECT_GE(sounds.value("SE/LevelUp", 0), 1) << sounds.dump();
      EXPECT_LE(sounds.value("SE/LevelUp", 0), report["highestLevel"].get<int>()) << sounds.dump();
      EXPECT_GE(sounds.value("SE/Build", 0), 1) << sounds.dump();
    } else {
      EXPECT_EQ(sounds.value("SE/LevelUp", 0), 0) << sounds.dump();
      EXPECT_EQ(sounds.value("SE/Build", 0), 0) << sounds.dump();
    }
  }
}

// The camera shows the player's character during the opening view and after it, well inside
// the screen (not behind a screen edge or the HUD at the top).
TEST_F(PlayTest, TheCameraFramesTheCharacterFromTheStart) {
  for (const char* seconds : {"0.1", "0.7", "1.3", "3", "6"}) {
    SCOPED_TRACE(seconds);
    const RunResult r = Play({"--seconds", seconds, "--input", "forward", "--seed", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json report = Report();
    ASSERT_TRUE(report["playerViewport"].is_array()) << report.dump();
    const double x = At(report, "playerViewport", 0);
    const double y = At(report, "playerViewport", 1);
    EXPECT_GT(x, 0.15);
    EXPECT_LT(x, 0.85);
    EXPECT_GT(y, 0.1);
    EXPECT_LT(y, 0.75);
  }
}

}  // namespace
}  // namespace integration
