// The game-over popup's button: the same reload-and-close as the clear popup's.
#include "game/framework/GameOverPopup.h"

#include "game/framework/ClearPopup.h"

void GameOverPopup::Start() {
  if (engine::Button* button = _retryBtn.Get()) {
    engine::Ref<GameOverPopup> self(this);
    button->OnClick().AddListener([self] {
      if (GameOverPopup* popup = self.Get()) ReloadSceneAndClose(*popup);
    });
  }
}
