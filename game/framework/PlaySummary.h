// PlaySummary: what a play achieved, as the end-of-play popups show it — the stage, the score,
// the level and the blocks picked up — and the one text both popups write it in.
#pragma once

#include <string>

struct PlaySummary {
  int StageNum = 1;
  float Score = 0.0f;
  int Level = 0;
  int Blocks = 0;
};

// "STAGE 3\nSCORE 42\nLEVEL 3\nBLOCKS 17": the score whole as the HUD shows it, the level counted
// from 1 as the HUD counts it.
std::string PlaySummaryText(const PlaySummary& summary);
// A score as the popups show it: rounded down, never below 0 ("42").
std::string WholeScoreText(float score);
