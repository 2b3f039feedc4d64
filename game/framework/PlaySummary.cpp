#include "game/framework/PlaySummary.h"

#include "game/framework/UIController.h"

std::string WholeScoreText(float score) { return UIController::FormatScore(score); }

std::string PlaySummaryText(const PlaySummary& s) {
  return "STAGE " + std::to_string(s.StageNum) + "\nSCORE " + WholeScoreText(s.Score) + "\nLEVEL " +
         std::to_string(s.Level + 1) + "\nBLOCKS " + std::to_string(s.Blocks);
}
