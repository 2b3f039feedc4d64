// InGameSceneModel: what one play of the in-game scene is made of — the stage to lay out and the
// characters that run it (the player, id 1, starting at level 0).
#pragma once

#include <memory>
#include <vector>

#include "game/core/CharaModel.h"
#include "game/core/Model.h"
#include "game/core/StageData.h"

class InGameSceneModel : public Vesk::MVVM::Model {
 public:
  // Reads the stage from the parameter singleton and adds the player at level 0.
  InGameSceneModel();

  const StageData* Stage() const { return _stage; }
  const std::vector<std::shared_ptr<CharaModel>>& Charas() const { return _charas; }
  // The id of every character, in list order (a new array at each call).
  std::vector<int> CharaIds() const;

 private:
  const StageData* _stage = nullptr;
  std::vector<std::shared_ptr<CharaModel>> _charas;
};
