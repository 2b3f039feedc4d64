// UIController: the play countdown and its label; see UIController.h.
#include "game/framework/UIController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/Parameter.h"
#include "game/framework/VeskPopupManager.h"

std::string UIController::FormatRemainTime(float seconds) {
  const double rounded = std::round(static_cast<double>(seconds));  // halves away from zero
  char digits[32];
  if (!std::isfinite(rounded)) return "00:" + std::to_string(rounded);
  std::snprintf(digits, sizeof digits, "%s%02lld", rounded < 0 ? "-" : "",
                static_cast<long long>(std::fabs(rounded)));
  return std::string("00:") + digits;
}

void UIController::StartTimer() {
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  if (!general) {
    engine::Log::Error("UIController: no general data (Parameter._general) to read PlayTime from; no countdown");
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
