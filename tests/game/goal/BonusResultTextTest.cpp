// The bonus run's result popup adds up as the player reads it: the total is the whole score the
// popup shows times the multiplier, never the unseen fraction times it.
#include <gtest/gtest.h>

#include <string>

#include "game/goal/BonusResultPopup.h"

namespace {

struct Case {
  float score;
  float multiplier;
  const char* scoreLine;
  const char* totalLine;
};

TEST(BonusResultTextTest, TheTotalIsTheShownScoreTimesTheMultiplier) {
  const Case cases[] = {
      {13.6f, 2.0f, "SCORE 13", "TOTAL 26"},  // 13.6 x 2 = 27.2 would read as 13 x 2 = 27
      {10.7f, 1.0f, "SCORE 10", "TOTAL 10"},
      {4.99f, 10.0f, "SCORE 4", "TOTAL 40"},
      {20.0f, 3.0f, "SCORE 20", "TOTAL 60"},
      {0.0f, 5.0f, "SCORE 0", "TOTAL 0"},
  };
  for (const Case& c : cases) {
    const std::string text = BonusResultPopup::SummaryText({7, c.score, c.multiplier});
    EXPECT_NE(text.find(c.scoreLine), std::string::npos) << text;
    EXPECT_NE(text.find(c.totalLine), std::string::npos) << text;
    EXPECT_NE(text.find("STAGE 7"), std::string::npos) << text;
  }
}

}  // namespace
