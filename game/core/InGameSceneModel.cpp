/*
 * Fixes what a play is made of at construction: the stage number is raised to at least 1, the
 * model builds its own stage description, and a single player joins.
 */
#include "game/core/InGameSceneModel.h"

#include "game/core/Parameter.h"
#include "game/core/StageProgression.h"
#include "game/framework/VeskGameManager.h"

InGameSceneModel::InGameSceneModel() : InGameSceneModel(VeskGameManager::CurrentStageNum()) {}

InGameSceneModel::InGameSceneModel(int stageNum) : _stageNum(stageNum < 1 ? 1 : stageNum) {
  Parameter* parameter = Parameter::I();
  // Without a base stage _stage stays empty, and InGameSceneVM::Init refuses to start.
  if (const StageData* base = parameter ? parameter->Stage() : nullptr)
    _stage = StageProgression::StageFor(*base, parameter->StageList(), _stageNum);
  _charas.push_back(std::make_shared<CharaModel>(1, 0));
}

std::vector<int> InGameSceneModel::CharaIds() const {
  std::vector<int> ids;
  ids.reserve(_charas.size());
  for (const auto& c : _charas) ids.push_back(c->CharaId());
  return ids;
}
