/*
 * Gathers what one play needs: the stage taken from Parameter, null when there is no Parameter,
 * and a newly created player model.
 */
#include "game/core/InGameSceneModel.h"

#include "game/core/Parameter.h"

InGameSceneModel::InGameSceneModel() {
  Parameter* parameter = Parameter::I();
  _stage = parameter ? parameter->Stage() : nullptr;
  _charas.push_back(std::make_shared<CharaModel>(1, 0));
}

std::vector<int> InGameSceneModel::CharaIds() const {
  std::vector<int> ids;
  ids.reserve(_charas.size());
  for (const auto& c : _charas) ids.push_back(c->CharaId());
  return ids;
}
