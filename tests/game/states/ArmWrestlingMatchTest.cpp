// The match's contest: who wins for which strengths and thumb work, how effort builds and fades,
// and that a decided match stays decided.
#include "game/core/states/ArmWrestlingMatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GeneralData.h"

namespace {

// Exercises the match on its own, without an engine or a scene: its rules come from a default
// GeneralData or are set by hand, and its time passes only through Tick. Play feeds each frame's
// taps and then one tick until the match is decided or the time is up. The tests about effort,
// growth and the end of a match also call Tap, Rub and Tick directly, so that the expected numbers
// can be worked out by hand.
constexpr float kFrame = 1.0f / 60.0f;

// Plays up to `seconds` tapping `tapsPerSecond` (evenly spaced), frame by frame.
ArmWrestlingMatch Play(float playerStrength, float enemyStrength, float tapsPerSecond, float seconds = 60.0f) {
  const GeneralData g;
  ArmWrestlingMatch match(ArmWrestlingRules::From(g), playerStrength, enemyStrength);
  // Carries the fraction of a tap from frame to frame. At 9 taps per second each frame adds 0.15,
  // so the seventh frame reaches 1.05, taps once and keeps 0.05.
  float owed = 0.0f;
  for (float t = 0.0f; t < seconds && !match.IsOver(); t += kFrame) {
    owed += tapsPerSecond * kFrame;
    const int taps = static_cast<int>(owed);
    owed -= static_cast<float>(taps);
    // Tapping before the tick lets this frame's taps count in this frame's step.
    match.Tap(taps);
    match.Tick(kFrame);
  }
  return match;
}

TEST(ArmWrestlingMatch, WhoWinsFollowsStrengthAndThumb) {
  const GeneralData g;
  const float stage1 = ArmWrestlingMatch::EnemyStrength(g, 1);
  const float stage20 = ArmWrestlingMatch::EnemyStrength(g, 20);
  const float strong = ArmWrestlingMatch::PlayerStrength(g, 5, 3.5f);
  const float weak = ArmWrestlingMatch::PlayerStrength(g, 0, 1.0f);
  const struct {
    const char* name;
    float player, enemy, taps;
    ArmWrestlingMatch::Result result;
    // An upper bound on the match's own clock; Play itself would go on for 60 seconds.
    float within;  // seconds
  } cases[] = {
      {"a strong player tapping at a human rate", strong, stage1, 6.0f, ArmWrestlingMatch::Result::Won, 6.0f},
      {"a strong player who never taps", strong, stage1, 0.0f, ArmWrestlingMatch::Result::Lost, 6.0f},
      {"a weak player tapping slowly", weak, stage1, 2.0f, ArmWrestlingMatch::Result::Lost, 15.0f},
      {"a weak player against a late stage", weak, stage20, 6.0f, ArmWrestlingMatch::Result::Lost, 15.0f},
      {"a strong player against a late stage, tapping fast", strong, stage20, 9.0f, ArmWrestlingMatch::Result::Won,
       15.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ArmWrestlingMatch m = Play(c.player, c.enemy, c.taps);
    EXPECT_EQ(m.GetResult(), c.result);
    EXPECT_LE(m.Elapsed(), c.within);
    // A win ends at +1, so the absolute value lets one check serve wins and losses.
    EXPECT_FLOAT_EQ(std::abs(m.Progress()), 1.0f);
  }
}

TEST(ArmWrestlingMatch, StrengthsGrowWithLevelSnowballAndStage) {
  const GeneralData g;
  EXPECT_LT(ArmWrestlingMatch::PlayerStrength(g, 0, 1.0f), ArmWrestlingMatch::PlayerStrength(g, 1, 1.0f));
  EXPECT_LT(ArmWrestlingMatch::PlayerStrength(g, 2, 1.5f), ArmWrestlingMatch::PlayerStrength(g, 2, 2.0f));
  // Stage 1 is the base strength with no growth added.
  EXPECT_FLOAT_EQ(ArmWrestlingMatch::EnemyStrength(g, 1), g.BattleEnemyBaseStrength);
  EXPECT_LT(ArmWrestlingMatch::EnemyStrength(g, 3), ArmWrestlingMatch::EnemyStrength(g, 4));
  // Stage numbers below 1 read as stage 1; negative levels as level 0.
  EXPECT_FLOAT_EQ(ArmWrestlingMatch::EnemyStrength(g, -4), ArmWrestlingMatch::EnemyStrength(g, 1));
  EXPECT_FLOAT_EQ(ArmWrestlingMatch::PlayerStrength(g, -2, 1.0f), ArmWrestlingMatch::PlayerStrength(g, 0, 1.0f));
}

TEST(ArmWrestlingMatch, EffortBuildsFromTapsAndRubbingAndFadesAtRest) {
  // Round values keep the sums simple: two taps give 0.5, and a rub of 0.4 adds 0.2 to make 0.7.
  ArmWrestlingRules rules;
  rules.TapEffort = 0.25f;
  rules.RubEffort = 0.5f;
  rules.EffortDecay = 2.0f;
  ArmWrestlingMatch match(rules, 1.0f, 0.1f);
  match.Tap(2);
  EXPECT_FLOAT_EQ(match.Effort(), 0.5f);
  match.Rub(-0.4f);  // the direction of a rub does not matter
  EXPECT_FLOAT_EQ(match.Effort(), 0.7f);
  // Ten more taps would add 2.5 to the 0.7, so this runs into the cap.
  match.Tap(10);
  EXPECT_FLOAT_EQ(match.Effort(), 1.0f) << "a thumb gives at most full effort";
  match.Tick(0.5f);
  // The fade is exponential: a rate of 2 over 0.5 seconds leaves exp(-1), about 0.37, of the full
  // effort.
  EXPECT_NEAR(match.Effort(), std::exp(-1.0f), 1e-5f);
  // While pushing harder than the opponent the arms went the player's way.
  EXPECT_GT(match.Progress(), 0.0f);
}

TEST(ArmWrestlingMatch, TheOpponentGrowsSoEvenMatchesEnd) {
  ArmWrestlingRules rules;
  rules.EnemyGrowthPerSecond = 0.1f;
  ArmWrestlingMatch match(rules, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(match.EnemyStrengthNow(), 0.5f);
  // Effort held at exactly the opponent's starting push: only the growth decides.
  for (int i = 0; i < 6000 && !match.IsOver(); ++i) {
    match.Tap(0);
    match.Tick(kFrame);
  }
  EXPECT_EQ(match.GetResult(), ArmWrestlingMatch::Result::Lost);
  // Growth is linear in the elapsed time: after 10 seconds, 0.5 would have become 1.0.
  EXPECT_NEAR(match.EnemyStrengthNow(), 0.5f * (1.0f + 0.1f * match.Elapsed()), 1e-4f);
}

TEST(ArmWrestlingMatch, ADecidedMatchNoLongerMoves) {
  ArmWrestlingMatch match = Play(3.0f, 0.5f, 8.0f);
  ASSERT_EQ(match.GetResult(), ArmWrestlingMatch::Result::Won);
  const float elapsed = match.Elapsed();
  // On a running match, five seconds would show in Elapsed at once.
  match.Tick(5.0f);
  match.Tap(5);
  EXPECT_EQ(match.GetResult(), ArmWrestlingMatch::Result::Won);
  EXPECT_FLOAT_EQ(match.Progress(), 1.0f);
  EXPECT_FLOAT_EQ(match.Elapsed(), elapsed);
}

}  // namespace
