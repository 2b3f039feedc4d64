// GoalSceneModel: the goal scene's model — the one character of the goal run, made at the level
// the goal-run tuning names (character id 1, the player).
#pragma once

#include <memory>

#include "game/core/CharaModel.h"
#include "game/core/GoalSceneData.h"
#include "game/core/Model.h"

class GoalSceneModel : public Vesk::MVVM::Model {
 public:
  explicit GoalSceneModel(const GoalSceneData& data);

  const std::shared_ptr<CharaModel>& Chara() const { return _chara; }

 private:
  std::shared_ptr<CharaModel> _chara;
};
