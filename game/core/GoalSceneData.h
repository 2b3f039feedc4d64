// GoalSceneData: tuning of the goal run — the starting level and how score is paid per distance.
#pragma once

struct GoalSceneData {
  int StartCharaLevel = 0;
  float ScoreRemoveDistance = 1.0f;  // metres per removal
  int ScoreRemoveValue = 2;
  float IceBlockCreateDistance = 0.0f;

  template <class D>
  static void Describe(D& d) {
    d.Field("StartCharaLevel", &GoalSceneData::StartCharaLevel);
    d.Field("ScoreRemoveDistance", &GoalSceneData::ScoreRemoveDistance);
    d.Field("ScoreRemoveValue", &GoalSceneData::ScoreRemoveValue);
    d.Field("IceBlockCreateDistance", &GoalSceneData::IceBlockCreateDistance);
  }
};
