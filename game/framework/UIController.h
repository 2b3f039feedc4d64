// UIController: the in-game HUD singleton. It runs the play countdown over the general data's
// PlayTime: the remaining time shows in a screen-space label as "00:{0:00}", and when the time is
// used up the clear popup opens, saying so. The countdown belongs to this component and ends when it is
// destroyed, so an earlier play can never open a popup in a later one.
//
// It also keeps the rest of the HUD in step with the player: the score, the level with a bar that
// fills toward the next level, the stage number, and a "drag to move" hint that goes away after
// the player's first move. Each label is optional; texts change only when their value does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiText.h"
#include "game/core/CharaParamDTO.h"

class CharaVM;
#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/CountDownTimer.h"

class UIController : public VeskSingletonBehaviour<UIController> {
 public:
  // Shows the label and (re)starts the countdown from the full play time, one step a second.
  void StartTimer();
  // Ends the countdown without opening any popup (the match at the end of a battle stage has no
  // time limit of the run's).
  void StopTimer() { _timer.Stop(); }
  const Vesk::Time::CountDownTimer& Timer() const { return _timer; }
  // The countdown has run out in this play.
  bool TimeIsUp() const { return _timeIsUp; }
  engine::UiText* RemainTimeLabel() const { return _remainTime.Get(); }

  // "00:" and the value rounded to a whole number (halves away from zero), at least two digits;
  // no carry into minutes (75 reads 00:75).
  static std::string FormatRemainTime(float seconds);

  // The HUD's texts: the score as a whole number, "LV 3", "STAGE 2".
  static std::string FormatScore(float score);
  static std::string FormatLevel(int level);
  static std::string FormatStage(int stage);
  // How far `score` has come from the row of `level` toward the next row's score, 0 ... 1; 1 on
  // the last level (nothing left to reach) and 0 for a level the table does not have.
  static float LevelProgress(const std::vector<CharaParamDTO>& table, int level, float score);

  // For HUDs built in code (tests, tools).
  void SetRemainTimeLabel(engine::UiText* label) { _remainTime = label; }
  void SetScoreLabel(engine::UiText* label) { _scoreLabel = label; }
  void SetLevelLabel(engine::UiText* label) { _levelLabel = label; }
  void SetStageLabel(engine::UiText* label) { _stageLabel = label; }
  void SetLevelFill(engine::RectLayout* fill) { _levelFill = fill; }
  void SetHint(engine::GameObject* hint) { _hint = hint; }

  engine::UiText* ScoreLabel() const { return _scoreLabel.Get(); }
  engine::UiText* LevelLabel() const { return _levelLabel.Get(); }
  engine::UiText* StageLabel() const { return _stageLabel.Get(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override { _timer.Stop(); }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_remainTime", &UIController::_remainTime);
    d.Field("_scoreLabel", &UIController::_scoreLabel);
    d.Field("_levelLabel", &UIController::_levelLabel);
    d.Field("_stageLabel", &UIController::_stageLabel);
    d.Field("_levelFill", &UIController::_levelFill);
    d.Field("_hint", &UIController::_hint);
  }

 private:
  void OnTimeUp();
  void Refresh();
  // The player's character in the running scene (found once), or null.
  CharaVM* Player();

  engine::Ref<engine::UiText> _remainTime;
  engine::Ref<engine::UiText> _scoreLabel;
  engine::Ref<engine::UiText> _levelLabel;
  engine::Ref<engine::UiText> _stageLabel;
  engine::Ref<engine::RectLayout> _levelFill;
  engine::Ref<engine::GameObject> _hint;
  engine::Ref<CharaVM> _player;
  Vesk::Time::CountDownTimer _timer;

  // What the labels show now, so a frame without change touches nothing.
  int _shownScore = -1;
  int _shownLevel = -1;
  float _shownProgress = -1.0f;
  bool _timeIsUp = false;
};
