// CharaModel: construction on a starting row, score changes and the level update that derives
// level, row and snowball size from the score; see CharaModel.h.
#include "game/core/CharaModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/CharaService.h"
#include "game/core/Parameter.h"
#include "game/stage/BaseAfterGimmick.h"
#include "game/stage/BaseGimmick.h"
#include "game/stage/BattleField.h"
#include "game/stage/Field.h"
#include "game/stage/StageManager.h"
#include "game/util/VeskAdvancedDebugLog.h"

namespace {
std::optional<CharaParamDTO> RowOf(int level) {
  const CharaParamDTO* row = CharaService::I().GetParam(level);
  return row ? std::optional<CharaParamDTO>(*row) : std::nullopt;
}
}  // namespace

CharaModel::CharaModel(int charaId, int level) {
  _charaId = charaId;
  _isPlayer = charaId == 1;
  _level.SetValue(level);
  _highestLevel = level;
  _param = RowOf(level);
  if (_param) {
    _score.SetValue(_param->Score);
    _snowBallScale.SetValue(_param->SnowBallScale);
  } else {
    VESK_ADVANCED_LOG_WARNING("CharaModel: the level table has no row for the starting level " +
                              std::to_string(level) + "; starting at score 0 with a snowball scale of 1");
    _snowBallScale.SetValue(1.0f);
  }
  const Parameter* parameter = Parameter::I();
  if (const GeneralData* general = parameter ? parameter->General() : nullptr) {
    _moveScore = general->PlayerMoveScore;
    _moveScoreDistance = general->PlayerMoveScoreDistance;
  } else {
    const GeneralData defaults;
    _moveScore = defaults.PlayerMoveScore;
    _moveScoreDistance = defaults.PlayerMoveScoreDistance;
  }
}

Field* CharaModel::CurrentField() const { return _currentField.Get(); }
BaseGimmick* CharaModel::CurrentGimmick() const { return _currentGimmick.Get(); }
BaseAfterGimmick* CharaModel::CurrentAfterGimmick() const { return _currentAfterGimmick.Get(); }
BattleField* CharaModel::CurrentBattleField() const { return _currentBattleField.Get(); }

void CharaModel::AddScore(float score) {
  _score.SetValue(_score.Value() + score);
  UpdateLevel();
}

void CharaModel::RemoveScore(int count) {
  const float score = _score.Value();
  if (!(score > 0.0f)) return;  // 0, below 0 or not a number: nothing at all
  _score.SetValue(std::max(score - static_cast<float>(count), 0.0f));
  UpdateLevel();
}

void CharaModel::UpdateLevel() {
  const float score = _score.Value();
  const int level = CharaService::I().GetLevelByScore(score);
  if (level != _level.Value()) {
    _level.SetValue(level);  // subscribers hear it while the old row is still current
    _param = RowOf(level);
  }
  _highestLevel = std::max(_highestLevel, _level.Value());
  // Below every row there is no size to head for: the ball keeps its size.
  if (!_param) return;
  const std::optional<CharaParamDTO> next = RowOf(_level.Value() + 1);
  // At the top of the table the ball keeps the size it had below it.
  if (!next) return;
  const float span = next->Score - _param->Score;
  if (span == 0.0f) {
    // Two rows reached at the same score: the ball is already at the next one's size.
    _snowBallScale.SetValue(next->SnowBallScale);
    return;
  }
  const float t = std::clamp((score - _param->Score) / span, 0.0f, 1.0f);
  _snowBallScale.SetValue(_param->SnowBallScale + t * (next->SnowBallScale - _param->SnowBallScale));
}

void CharaModel::SetField(int index) {
  const StageManager* stage = StageManager::I();
  if (!stage || index < 0) return;
  const auto& fields = stage->Fields();
  if (index >= static_cast<int>(fields.size())) return;
  _currentField = fields[static_cast<size_t>(index)];
  _currentFieldIndex.SetValue(index);
}
