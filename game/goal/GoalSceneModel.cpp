// GoalSceneModel: the goal character at its starting level.
#include "game/goal/GoalSceneModel.h"

GoalSceneModel::GoalSceneModel(const GoalSceneData& data)
    : _chara(std::make_shared<CharaModel>(1, data.StartCharaLevel)) {}
