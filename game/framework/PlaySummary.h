// PlaySummary: what a play achieved, as the end-of-play popups show it — the stage, the score,
// the highest level reached (a bridge may have taken the level down since) and the blocks picked
// up — and the one text both popups write it in.
#pragma once

#include <string>

struct PlaySummary {
  int StageNum = 1;
  float Score = 0.0f;
  int Level = 0;  // at the end of the play (the bonus run starts from it)
  int Blocks = 0;
  int TopLevel = -1;  // the highest level of the play; below Level counts as Level
};

// "STAGE 3\nSCORE 42\nTOP LEVEL 3\nBLOCKS 17": the score whole as the HUD shows it, the highest
// level counted from 1 as the HUD counts it.
std::string PlaySummaryText(const PlaySummary& summary);
// A score as the popups show it: rounded down, never below 0 ("42").
std::string WholeScoreText(float score);
