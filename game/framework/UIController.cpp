// UIController: the play countdown and its label; see UIController.h.
#include "game/framework/UIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/CharaService.h"
#include "game/core/CharaVM.h"
#include "game/core/Parameter.h"
#include "game/framework/VeskGameManager.h"
#include "game/framework/VeskPopupManager.h"
#include "game/util/WholeNumberText.h"
#include "game/util/VeskAdvancedDebugLog.h"

std::string UIController::FormatRemainTime(float seconds) { return "00:" + WholeNumberText(seconds); }
std::string UIController::FormatScore(float score) {
  // 42.9 gives "42", and a negative score gives "0".
  return std::to_string(static_cast<long long>(std::floor(std::max(0.0f, score))));
}
std::string UIController::FormatLevel(int level) { return "LV " + std::to_string(level + 1); }
std::string UIController::FormatStage(int stage) { return "STAGE " + std::to_string(stage); }

// With rows at 10 and 30, a score of 15 gives (15 - 10) / (30 - 10) = 0.25.
float UIController::LevelProgress(const std::vector<CharaParamDTO>& table, int level, float score) {
  const CharaParamDTO* row = CharaService::FindParam(table, level);
  if (!row) return 0.0f;
  const CharaParamDTO* next = CharaService::FindParam(table, level + 1);
  // Also catches a next row whose score is not higher, which would make the divisor below zero or
  // negative.
  if (!next || !(next->Score > row->Score)) return 1.0f;
  return std::clamp((score - row->Score) / (next->Score - row->Score), 0.0f, 1.0f);
}

void UIController::Start() {
  // The stage text is written once here, unlike the other labels, which Refresh keeps current.
  if (engine::UiText* stage = _stageLabel.Get()) stage->SetText(FormatStage(VeskGameManager::CurrentStageNum()));
  Refresh();
}

void UIController::Update() { Refresh(); }

CharaVM* UIController::Player() {
  return CharaVM::FindPlayer(_player);
}

void UIController::Refresh() {
  CharaVM* player = Player();
  // Until a player is found the labels keep the text they have.
  if (!player) return;
  const CharaModel* model = player->Prop().get();
  const float score = model->Score().Value();
  const int level = model->Level().Value();
  const int shownScore = static_cast<int>(std::floor(std::max(0.0f, score)));
  // Compares whole numbers, so going from 42.1 to 42.8 writes nothing. The initial -1 can never
  // equal a shown score, which makes the first refresh write the label.
  if (shownScore != _shownScore) {
    _shownScore = shownScore;
    if (engine::UiText* label = _scoreLabel.Get()) label->SetText(FormatScore(score));
  }
  if (level != _shownLevel) {
    _shownLevel = level;
    if (engine::UiText* label = _levelLabel.Get()) label->SetText(FormatLevel(level));
  }
  const Parameter* parameter = Parameter::I();
  if (engine::RectLayout* fill = _levelFill.Get(); fill && parameter && parameter->Charas()) {
    // A bar moves in steps of 1/200 of its width: finer than a pixel on a phone, and a frame
    // with the same step leaves the UI untouched.
    const float progress = std::round(LevelProgress(parameter->Charas()->Datas, level, score) * 200.0f) / 200.0f;
    // For example, progress 0.123 becomes round(24.6) / 200 = 0.125. The bar's width follows the
    // right anchor alone; its y is kept.
    if (progress != _shownProgress) {
      _shownProgress = progress;
      fill->SetAnchorMax({progress, fill->AnchorMax().y});
    }
  }
  // The hint stays until the player first steers.
  if (engine::GameObject* hint = _hint.Get(); hint && hint->ActiveSelf()) {
    const glm::vec2 input = player->LastInput();
    // Compares the squared length, so no root is needed: 1e-10 stands for an input length of 1e-5.
    // Once hidden, the hint fails the ActiveSelf check and is not looked at again.
    if (input.x * input.x + input.y * input.y >= 1e-10f) hint->SetActive(false);
  }
}

void UIController::StartTimer() {
  // Cleared before the early return, so a restart forgets an earlier time-up even when no
  // countdown follows.
  _timeIsUp = false;
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  if (!general) {
    VESK_ADVANCED_LOG_ERROR("UIController: no general data (Parameter._general) to read PlayTime from; no countdown", &GetGameObject());
    return;
  }
  const float sec = general->PlayTime;
  engine::UiText* label = _remainTime.Get();
  if (label) {
    label->GetGameObject().SetActive(true);
    label->SetText(FormatRemainTime(sec));
  }
  _timer.Start(
      sec,
      [this](float remaining) {
        // The label is looked up through its reference at each tick instead of being captured, as
        // it may be gone by then. Capturing `this` relies on OnDestroy stopping the timer.
        if (engine::UiText* l = _remainTime.Get()) l->SetText(FormatRemainTime(remaining));
      },
      [this] { OnTimeUp(); }, 1.0f);
}

// The one place the countdown opens the clear popup.
void UIController::OnTimeUp() {
  // Set before the popup opens: PlayFeedback reads TimeIsUp when it sees the clear popup and would
  // otherwise play the goal fanfare.
  _timeIsUp = true;
  if (VeskPopupManager* popups = VeskPopupManager::I()) popups->ShowTimeOutPopup();
}
