/*
 * Builds the end-of-play text from a PlaySummary, leaving the score's rounding to UIController so
 * popups and HUD agree.
 */
#include "game/framework/PlaySummary.h"

#include <algorithm>

#include "game/framework/UIController.h"

std::string WholeScoreText(float score) { return UIController::FormatScore(score); }

std::string PlaySummaryText(const PlaySummary& s) {
  // Level 2 with TopLevel still -1 gives max 2, written as 3.
  return "STAGE " + std::to_string(s.StageNum) + "\nSCORE " + WholeScoreText(s.Score) + "\nTOP LEVEL " +
         std::to_string(std::max(s.Level, s.TopLevel) + 1) + "\nBLOCKS " + std::to_string(s.Blocks);
}
