// StageProgression: the stage description of a stage number. The stage asset gives what every
// stage shares (background, goal, arena, block placement); the stage list gives each stage its
// fields, its ending and its blocks. Stage numbers past the list come from the repeating cycle:
// round k (1 for the first repetition) adds k fields (up to MaxExtraFields, repeating the stage's
// own fields in order) and k levels to its blocks above level 0 (up to MaxBlockLevelBonus).
#pragma once

#include "game/core/StageData.h"
#include "game/core/StageListData.h"

namespace StageProgression {

// Which list entry stage `stageNum` plays and in which round of the cycle (0 within the list).
// Numbers below 1 count as 1. The list must not be empty.
struct Pick {
  int entry = 0;
  int round = 0;
};
Pick PickFor(const StageListData& list, int stageNum);

// The description of stage `stageNum`; with an empty list (or none) the base as it stands.
StageData StageFor(const StageData& base, const StageListData* list, int stageNum);

}  // namespace StageProgression
