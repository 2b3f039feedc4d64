// The bonus run's result popup: its text and the way on to the next stage.
#include "game/goal/BonusResultPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/GlobalSceneName.h"
#include "game/goal/IslandView.h"

// Fills and opens the result popup of a bonus run and leads on from it. Show stores the result,
// writes the summary and activates the object; Update feeds the button lock unscaled time, so the
// game's time scale does not stretch it. A click reaches OnNext, which asks for the in-game scene
// and closes the popup.
void BonusResultPopup::Start() {
  if (engine::Button* button = _nextBtn.Get()) {
    // The listener holds a Ref instead of `this`, so a click after the popup is gone does nothing.
    engine::Ref<BonusResultPopup> self(this);
    button->OnClick().AddListener([self] {
      if (BonusResultPopup* popup = self.Get()) popup->OnNext();
    });
  }
}

void BonusResultPopup::Update() { _lock.Update(engine::Time::UnscaledDeltaTime()); }

std::string BonusResultPopup::SummaryText(const BonusResult& result) {
  // Total() drops the fraction before multiplying: a score of 42.7 at multiplier 5 gives 42 x 5 =
  // 210, not 213.5.
  return "STAGE " + std::to_string(result.StageNum) + "\nSCORE " + WholeScoreText(result.Score) + "\nBONUS " +
         IslandView::LabelText(result.Multiplier) + "\nTOTAL " + WholeScoreText(result.Total());
}

void BonusResultPopup::Show(const BonusResult& result) {
  _shown = result;
  if (engine::UiText* stats = _stats.Get()) stats->SetText(SummaryText(result));
  GetGameObject().SetActive(true);
}

void BonusResultPopup::OnNext() {
  engine::Engine::Current().GetWorld().LoadScene(GlobalSceneName::INGAME);
  GetGameObject().SetActive(false);
}
