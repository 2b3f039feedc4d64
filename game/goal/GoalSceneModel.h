// GoalSceneModel: the goal scene's model — the one character of the goal run (character id 1, the
// player), made at the level the goal-run tuning names, or, for a won stage's bonus run, with the
// level and score that play reached.
#pragma once

#include <memory>

#include "game/core/CharaModel.h"
#include "game/core/GoalSceneData.h"
#include "game/core/Model.h"

class GoalSceneModel : public Vesk::MVVM::Model {
 public:
  explicit GoalSceneModel(const GoalSceneData& data);
  // The character at `level` with `score` (a score below the level's row keeps the row's score).
  GoalSceneModel(int level, float score);

  const std::shared_ptr<CharaModel>& Chara() const { return _chara; }

 private:
  std::shared_ptr<CharaModel> _chara;
};
