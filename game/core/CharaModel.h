// CharaModel: the state of one character during a play — identity, behaviour state, score, the
// level the score has reached, snowball size and where it is on the stage. Score is the one value
// play changes directly; level, level-table row, snowball size and speed follow from it through
// the level table. State, score, level, snowball scale and field index are observable values.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/core/CharaParamDTO.h"
#include "game/core/CharaStateType.h"
#include "game/core/IInput.h"
#include "game/core/Model.h"

class Field;
class BaseGimmick;
class BaseAfterGimmick;
class BattleField;

class CharaModel : public Vesk::MVVM::Model {
 public:
  // Starts exactly on the row of `level`: that row's score and snowball scale, the given level
  // (even if the score would name another row; the first score change settles it). A level with
  // no row starts at score 0 with a snowball scale of 1 and says so in the log.
  CharaModel(int charaId, int level);

  int CharaId() const { return _charaId; }
  bool IsPlayer() const { return _isPlayer; }

  const engine::ReadOnly<CharaStateType>& CurrentStateType() const { return _currentStateType; }
  const engine::ReadOnly<float>& Score() const { return _score; }
  const engine::ReadOnly<int>& Level() const { return _level; }
  const engine::ReadOnly<float>& SnowBallScale() const { return _snowBallScale; }
  const engine::ReadOnly<int>& CurrentFieldIndex() const { return _currentFieldIndex; }

  // The input source made for this character; the model only holds it.
  const std::shared_ptr<IInput>& Input() const { return _input; }
  void SetInput(std::shared_ptr<IInput> input) { _input = std::move(input); }

  // Stage places (empty until set; a destroyed one reads empty).
  Field* CurrentField() const;
  BaseGimmick* CurrentGimmick() const;
  void SetCurrentGimmick(engine::Ref<BaseGimmick> gimmick) { _currentGimmick = gimmick; }
  BaseAfterGimmick* CurrentAfterGimmick() const;
  void SetCurrentAfterGimmick(engine::Ref<BaseAfterGimmick> gimmick) { _currentAfterGimmick = gimmick; }
  ::BattleField* CurrentBattleField() const;
  void SetCurrentBattleField(engine::Ref<::BattleField> battleField) { _currentBattleField = battleField; }

  float MoveScore() const { return _moveScore; }
  float MoveScoreDistance() const { return _moveScoreDistance; }
  // The current row's speed; 1 while the score is below every row.
  float MoveSpeed() const { return _param ? _param->MoveSpeed : 1.0f; }
  // The level-table row of the current level, or nullptr.
  const CharaParamDTO* Param() const { return _param ? &*_param : nullptr; }

  // Notifies only when the state changes.
  void SetState(CharaStateType type) { _currentStateType.SetValue(type); }
  // No upper limit and no floor; then the level update.
  void AddScore(float score);
  // Nothing at all while the score is 0 or less (or not a number); otherwise lowers it by
  // `count`, not below 0, then the level update.
  void RemoveScore(int count);
  void NextField() { SetField(_currentFieldIndex.Value() + 1); }

  // What the play achieved beyond the score: blocks picked up and score paid into bridge decks.
  int PickedBlocks() const { return _pickedBlocks; }
  void CountPickedBlock() { ++_pickedBlocks; }
  float BridgeSpent() const { return _bridgeSpent; }
  // The highest level this model has reached (a bridge spend can take the level down again).
  int HighestLevel() const { return _highestLevel; }
  void AddBridgeSpent(float score) { _bridgeSpent += score; }
  // Moves to the stage's field `index` if it exists (the field is set before the index is
  // published); otherwise nothing changes.
  void SetField(int index);

 private:
  void UpdateLevel();

  int _charaId = 0;
  engine::ReactiveProperty<CharaStateType> _currentStateType{CharaStateType::Ready};
  std::shared_ptr<IInput> _input;
  bool _isPlayer = false;
  engine::ReactiveProperty<float> _score{0.0f};
  engine::ReactiveProperty<int> _level{0};
  engine::ReactiveProperty<float> _snowBallScale{0.0f};
  engine::ReactiveProperty<int> _currentFieldIndex{0};
  engine::Ref<Field> _currentField;
  engine::Ref<BaseGimmick> _currentGimmick;
  engine::Ref<BaseAfterGimmick> _currentAfterGimmick;
  engine::Ref<::BattleField> _currentBattleField;
  int _pickedBlocks = 0;
  int _highestLevel = 0;
  float _bridgeSpent = 0.0f;
  float _moveScore = 0.0f;
  float _moveScoreDistance = 0.0f;
  std::optional<CharaParamDTO> _param;  // a copy of the row, so the model never dangles
};
