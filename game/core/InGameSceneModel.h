// InGameSceneModel: what one play of the in-game scene is made of — the stage number being played,
// the stage description it picks (from the parameter singleton's stage and stage list), the
// characters that run it (the player, id 1, starting at level 0) and how the play ended.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/CharaModel.h"
#include "game/core/Model.h"
#include "game/core/PlayResult.h"
#include "game/core/StageData.h"

class InGameSceneModel : public Vesk::MVVM::Model {
 public:
  // Stage number from the preference store (VeskGameManager.CurrentStageNum); the stage it picks;
  // the player at level 0.
  InGameSceneModel();
  // The same for a given stage number.
  explicit InGameSceneModel(int stageNum);

  int StageNum() const { return _stageNum; }
  // The stage to lay out, or nullptr when the parameter singleton has no stage description.
  const StageData* Stage() const { return _stage ? &*_stage : nullptr; }
  const std::vector<std::shared_ptr<CharaModel>>& Charas() const { return _charas; }
  // The id of every character, in list order (a new array at each call).
  std::vector<int> CharaIds() const;

  PlayResult Result() const { return _result; }
  void SetResult(PlayResult result) { _result = result; }

 private:
  int _stageNum = 1;
  std::optional<StageData> _stage;
  std::vector<std::shared_ptr<CharaModel>> _charas;
  PlayResult _result = PlayResult::None;
};
