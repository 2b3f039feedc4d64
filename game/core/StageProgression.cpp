// Stage numbers to stage descriptions: the authored list, then the harder repetitions.
#include "game/core/StageProgression.h"

#include <algorithm>

namespace StageProgression {

Pick PickFor(const StageListData& list, int stageNum) {
  const int count = static_cast<int>(list.Stages.size());
  const int n = std::max(stageNum, 1);
  if (n <= count) return {n - 1, 0};
  // Clamping CycleStart into the list keeps length at 1 or more, so the division below cannot be
  // by zero.
  const int first = std::clamp(list.CycleStart, 1, count) - 1;
  const int length = count - first;
  const int past = n - count - 1;  // 0 for the first stage after the list
  // With 5 entries and CycleStart 3, stage 6 gives entry 2, round 1, and stage 9 gives entry 2,
  // round 2.
  return {first + past % length, past / length + 1};
}

StageData StageFor(const StageData& base, const StageListData* list, int stageNum) {
  StageData stage = base;
  if (!list || list->Stages.empty()) return stage;
  const Pick pick = PickFor(*list, stageNum);
  const StageEntryData& entry = list->Stages[static_cast<size_t>(pick.entry)];
  stage.Contents = entry.Contents;
  stage.Battle.IsBattleStage = entry.IsBattleStage;
  stage.Setting.PlainBlockEvery = entry.PlainBlockEvery;
  stage.Setting.BlockLevelBonus = entry.BlockLevelBonus;
  if (pick.round > 0 && !entry.Contents.empty()) {
    const int extra = std::min(pick.round, std::max(list->MaxExtraFields, 0));
    // The index wraps: two authored fields and three extra append fields 0, 1, 0.
    for (int i = 0; i < extra; ++i) stage.Contents.push_back(entry.Contents[static_cast<size_t>(i) % entry.Contents.size()]);
    // The cap never falls below the entry's own bonus: with a maximum of 3, bonus 1 in round 4
    // gives 3, while an authored 5 stays 5.
    stage.Setting.BlockLevelBonus =
        std::min(entry.BlockLevelBonus + pick.round, std::max(list->MaxBlockLevelBonus, entry.BlockLevelBonus));
  }
  return stage;
}

}  // namespace StageProgression
