// GoalSceneModel: the goal character at its starting level.
#include "game/goal/GoalSceneModel.h"

GoalSceneModel::GoalSceneModel(const GoalSceneData& data)
    : _chara(std::make_shared<CharaModel>(1, data.StartCharaLevel)) {}

GoalSceneModel::GoalSceneModel(int level, float score) : _chara(std::make_shared<CharaModel>(1, level)) {
  const float start = _chara->Score().Value();
  if (score > start) _chara->AddScore(score - start);
}
