// The game-over popup: the play's summary and the retry button (the same reload-and-close as the
// clear popup's; the stage number is not touched, so the same stage plays again).
#include "game/framework/GameOverPopup.h"

#include <cmath>

#include "game/framework/ClearPopup.h"
#include "game/framework/VeskGameManager.h"

std::string GameOverPopup::SummaryText(const PlayResult& r) {
  const long score = std::isfinite(r.Score) ? std::lround(r.Score) : 0;
  // Levels count from 1 on screen (the first row of the level table is level 0).
  return "STAGE " + std::to_string(r.Stage) + "\nSCORE " + std::to_string(score) + "\nLEVEL " +
         std::to_string(r.Level + 1) + "\nBLOCKS " + std::to_string(r.Blocks);
}

void GameOverPopup::SetResult(const PlayResult& result) {
  if (engine::UiText* label = _summary.Get()) label->SetText(SummaryText(result));
}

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
