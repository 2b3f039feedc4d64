// UIController: the play countdown and its label; see UIController.h.
#include "game/framework/UIController.h"

#include "engine/core/GameObject.h"
#include "game/core/Parameter.h"
#include "game/framework/VeskPopupManager.h"
#include "game/util/WholeNumberText.h"
#include "game/util/VeskAdvancedDebugLog.h"

std::string UIController::FormatRemainTime(float seconds) { return "00:" + WholeNumberText(seconds); }

void UIController::StartTimer() {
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
        if (engine::UiText* l = _remainTime.Get()) l->SetText(FormatRemainTime(remaining));
      },
      [this] { OnTimeUp(); }, 1.0f);
}

// The one place the countdown opens the clear popup.
void UIController::OnTimeUp() {
  if (VeskPopupManager* popups = VeskPopupManager::I()) popups->ShowClearPopup();
}
