// VeskPopupManager: opens the end-of-play popups and remembers how the play ended. ShowClearPopup is
// the one way a stage is won (the goal gate and a won match both take it); ShowTimeOutPopup opens
// the same popup when the play time is used up; ShowGameOverPopup opens the game-over popup of a
// lost match. The first ending of a play counts: a later one changes nothing. Whoever runs the
// play hears the ending through OnPlayEnd. Opening only activates the popup's object: nothing is
// paused. Scene-bound by default (the popups belong to the scene that reloads after every play).
#pragma once

#include "engine/core/Ref.h"
#include "engine/rx/Subject.h"
#include "game/core/PlayResult.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/GameOverPopup.h"

namespace engine {
class TypeRegistry;
}

class VeskPopupManager : public VeskSingletonBehaviour<VeskPopupManager> {
 public:
  VeskPopupManager() { IsDontDestroy = false; }

  // The stage is won: activates the clear popup's object (already open: nothing changes).
  void ShowClearPopup();
  // The play time is used up: the clear popup, saying so.
  void ShowTimeOutPopup();
  // The match is lost: activates the game-over popup's object.
  void ShowGameOverPopup();

  // How this play ended (None while it goes on).
  PlayResult Result() const { return _result; }
  // Told once, when the play ends, with how (after the popup's object is active).
  engine::Observable<PlayResult> OnPlayEnd() const { return _onPlayEnd.AsObservable(); }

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

  // The first ending counts: records it and tells OnPlayEnd; false when the play had ended already.
  bool EndPlay(PlayResult result);
  void OpenClearPopup(PlayResult result);

  PlayResult _result = PlayResult::None;
  engine::Subject<PlayResult> _onPlayEnd;
};

// Registers the popups and screen-fitting components: VeskPopupManager, ClearPopup, GameOverPopup,
// WideScreenResize, SafeAreaBounds, DisableRenderersOnStart.
void RegisterPopupTypes(engine::TypeRegistry& registry);
