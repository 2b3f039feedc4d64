// The popup manager: opening is activation of the popup's object; the popups wire their buttons
// in their own start step.
#include "game/framework/VeskPopupManager.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/DisableRenderersOnStart.h"
#include "game/framework/GameOverPopup.h"
#include "game/framework/SafeAreaBounds.h"
#include "game/framework/WideScreenResize.h"

namespace {
// A null popup counts as closed, so both open queries also work in a scene that has none assigned.
bool IsOpen(const engine::Component* popup) {
  return popup != nullptr && popup->GetGameObject().ActiveSelf();
}
}  // namespace

// Only records the ending and says whether it was the first; the callers send OnPlayEnd
// themselves. None doubles as the mark of a running play, so `result` must be a real ending. As
// the result is stored before listeners run, an ending raised from inside a listener is refused.
bool VeskPopupManager::EndPlay(PlayResult result) {
  if (_result != PlayResult::None) return false;
  _result = result;
  return true;
}

void VeskPopupManager::OpenClearPopup(PlayResult result) {
  if (!EndPlay(result)) return;
  if (ClearPopup* popup = _clearPopup.Get()) {
    // Must be tested before SetActive, or the popup would always look open. Time-out openings are
    // counted as well as wins.
    if (!popup->GetGameObject().ActiveSelf()) ++_clearPopupOpenCount;
    // Set before activation, so whatever runs on activation already finds the result.
    popup->SetResult(result);
    popup->GetGameObject().SetActive(true);
  }
  // Sent even when no clear popup is assigned, so the play still ends for its listeners.
  _onPlayEnd.OnNext(result);
}

void VeskPopupManager::ShowClearPopup() { OpenClearPopup(PlayResult::Win); }

void VeskPopupManager::ShowTimeOutPopup() { OpenClearPopup(PlayResult::TimeOut); }

void VeskPopupManager::ShowGameOverPopup() {
  // Held until the end because listeners are told only after an assigned popup has been activated.
  const bool first = EndPlay(PlayResult::Lose);
  if (GameOverPopup* popup = _gameOverPopup.Get()) popup->GetGameObject().SetActive(true);
  if (first) _onPlayEnd.OnNext(PlayResult::Lose);
}

bool VeskPopupManager::IsClearPopupOpen() const { return IsOpen(_clearPopup.Get()); }
bool VeskPopupManager::IsGameOverPopupOpen() const { return IsOpen(_gameOverPopup.Get()); }

void RegisterPopupTypes(engine::TypeRegistry& registry) {
  registry.Component<VeskPopupManager>("VeskPopupManager");
  registry.Component<ClearPopup>("ClearPopup");
  registry.Component<GameOverPopup>("GameOverPopup");
  registry.Component<WideScreenResize>("WideScreenResize");
  registry.Component<SafeAreaBounds>("SafeAreaBounds");
  registry.Component<DisableRenderersOnStart>("DisableRenderersOnStart");
}
