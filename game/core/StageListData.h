// StageListData: the authored run of stages the stage number walks through. Entry i is stage i + 1;
// each names its fields (with their bridges) in running order, whether it ends in the arena, and
// how its blocks are drawn. Past the last entry the stages repeat the entries from CycleStart on,
// each time round with more fields and blocks of higher levels. An empty list plays the stage
// description asset as it is authored (which is how a single stage is pinned).
#pragma once

#include <vector>

#include "game/core/StageData.h"

struct StageEntryData {
  std::vector<StageContentData> Contents;  // one per field segment, in running order
  bool IsBattleStage = false;
  int PlainBlockEvery = 0;  // every n-th generated block is of the plain (level 0) kind; 0: none
  int BlockLevelBonus = 0;  // added to every generated block above level 0

  template <class D>
  static void Describe(D& d) {
    d.Field("Contents", &StageEntryData::Contents);
    d.Field("IsBattleStage", &StageEntryData::IsBattleStage);
    d.Field("PlainBlockEvery", &StageEntryData::PlainBlockEvery);
    d.Field("BlockLevelBonus", &StageEntryData::BlockLevelBonus);
  }
  static std::string Validate(const StageEntryData& entry) { return StageData::ValidateContents(entry.Contents); }
};

struct StageListData {
  std::vector<StageEntryData> Stages;  // stage 1 first
  int CycleStart = 1;                  // the stage number (within the list) the repetition starts at
  int MaxExtraFields = 4;              // a repeated stage never grows by more fields than this
  int MaxBlockLevelBonus = 3;          // nor raises its blocks by more levels than this

  template <class D>
  static void Describe(D& d) {
    d.Field("Stages", &StageListData::Stages);
    d.Field("CycleStart", &StageListData::CycleStart);
    d.Field("MaxExtraFields", &StageListData::MaxExtraFields);
    d.Field("MaxBlockLevelBonus", &StageListData::MaxBlockLevelBonus);
  }
};
