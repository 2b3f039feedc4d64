// VeskPopupManager: opens the end-of-play popups. The clear popup is opened by the character at the
// goal and by the countdown when the play time is used up; the game-over popup has no caller in
// the game's flow. Opening only activates the popup's object: nothing is paused. Scene-bound by
// default (the popups belong to the scene that reloads after every play).
#pragma once

#include "engine/core/Ref.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/GameOverPopup.h"

namespace engine {
class TypeRegistry;
}

class VeskPopupManager : public VeskSingletonBehaviour<VeskPopupManager> {
 public:
  VeskPopupManager() { IsDontDestroy = false; }

  // Activates the clear popup's object (already open: nothing changes).
  void ShowClearPopup();
  void ShowGameOverPopup();

  bool IsClearPopupOpen() const;
  bool IsGameOverPopupOpen() const;
  // How many times ShowClearPopup opened the clear popup (an already open one is not counted).
  int ClearPopupOpenCount() const { return _clearPopupOpenCount; }

  ClearPopup* GetClearPopup() const { return _clearPopup.Get(); }
  GameOverPopup* GetGameOverPopup() const { return _gameOverPopup.Get(); }
  void SetClearPopup(ClearPopup* popup) { _clearPopup = popup; }
  void SetGameOverPopup(GameOverPopup* popup) { _gameOverPopup = popup; }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_clearPopup", &VeskPopupManager::_clearPopup);
    d.Field("_gameOverPopup", &VeskPopupManager::_gameOverPopup);
  }

 private:
  engine::Ref<ClearPopup> _clearPopup;
  engine::Ref<GameOverPopup> _gameOverPopup;
  int _clearPopupOpenCount = 0;
};

// Registers the popups and screen-fitting components: VeskPopupManager, ClearPopup, GameOverPopup,
// WideScreenResize, SafeAreaBounds, DisableRenderersOnStart.
void RegisterPopupTypes(engine::TypeRegistry& registry);
