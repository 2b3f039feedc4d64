// GoalSceneData: tuning of the goal run — the starting level and how score is paid per distance.
#pragma once

#include "engine/core/Limits.h"

struct GoalSceneData {
  int StartCharaLevel = 0;
  float ScoreRemoveDistance = 1.0f;  // metres per removal
  int ScoreRemoveValue = 2;
  float IceBlockCreateDistance = 0.0f;

  template <class D>
  static void Describe(D& d) {
    d.Field("StartCharaLevel", &GoalSceneData::StartCharaLevel).Range(0, engine::Limits::kMaxLevel);
    d.Field("ScoreRemoveDistance", &GoalSceneData::ScoreRemoveDistance).Above(0, engine::Limits::kMaxDistance, "metres");
    d.Field("ScoreRemoveValue", &GoalSceneData::ScoreRemoveValue).Range(0, engine::Limits::kMaxCount);
    d.Field("IceBlockCreateDistance", &GoalSceneData::IceBlockCreateDistance);
  }
};
