// The game-over popup: the play's summary and the retry button (the same reload-and-close as the
// clear popup's; the stage number is not touched, so the same stage plays again).
#include "game/framework/GameOverPopup.h"

#include <cmath>

#include "engine/core/Time.h"

#include "game/framework/ClearPopup.h"
#include "game/framework/VeskGameManager.h"

std::string GameOverPopup::SummaryText(const PlaySummary& r) { return PlaySummaryText(r); }

void GameOverPopup::SetResult(const PlaySummary& result) {
  if (engine::UiText* label = _summary.Get()) label->SetText(SummaryText(result));
}

void GameOverPopup::Update() { _lock.Update(engine::Time::UnscaledDeltaTime()); }

void GameOverPopup::Start() {
  if (engine::Button* button = _retryBtn.Get()) {
    engine::Ref<GameOverPopup> self(this);
    button->OnClick().AddListener([self] {
      GameOverPopup* popup = self.Get();
      if (!popup) return;
      VeskGameManager::SendGameState(GameState::Retry);
      ReloadSceneAndClose(*popup);
    });
  }
}
