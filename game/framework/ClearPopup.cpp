// The clear popup's content and its button: on to the bonus run after a win, the same stage again
// after a time-out; the load takes effect at the end of the frame.
#include "game/framework/ClearPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ReloadSceneAndClose(engine::Component& popup) {
  engine::Engine::Current().GetWorld().ReloadActiveScene();
  popup.GetGameObject().SetActive(false);
}

void ClearPopup::Start() {
  if (engine::Button* button = _nextBtn.Get()) {
    engine::Ref<ClearPopup> self(this);
    button->OnClick().AddListener([self] {
      if (ClearPopup* popup = self.Get()) popup->OnNext();
    });
  }
}

void ClearPopup::Update() { _lock.Update(engine::Time::UnscaledDeltaTime()); }

void ClearPopup::SetResult(PlayResult result) {
  _result = result;
  const bool timeOut = result == PlayResult::TimeOut;
  if (engine::UiText* title = _title.Get()) title->SetText(timeOut ? kTimeOutTitle : kWinTitle);
  if (engine::UiText* label = _nextLabel.Get()) label->SetText(timeOut ? "RETRY" : "NEXT");
}

std::string ClearPopup::SummaryText(PlayResult result, const PlaySummary& summary) {
  return (result == PlayResult::TimeOut ? "Time ran out\n" : "") + PlaySummaryText(summary);
}

void ClearPopup::SetSummary(const PlaySummary& summary) {
  if (engine::UiText* stats = _stats.Get()) stats->SetText(SummaryText(_result, summary));
}

void ClearPopup::OnNext() {
  if (_result == PlayResult::Win && !_nextScene.empty()) {
    engine::Engine::Current().GetWorld().LoadScene(_nextScene);
    GetGameObject().SetActive(false);
    return;
  }
  ReloadSceneAndClose(*this);
}
