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
// Opens the end-of-play popups by switching their objects on and reports whether they are open
// from the same active flag, so no separate open state can drift from the scene. A popup reference
// that is unset counts as closed here, and a request to show it does nothing.
bool IsOpen(const engine::Component* popup) {
  return popup != nullptr && popup->GetGameObject().ActiveSelf();
}
}  // namespace

void VeskPopupManager::ShowClearPopup() {
  ClearPopup* popup = _clearPopup.Get();
  if (popup == nullptr) return;
  // The flag has to be read before the activation below, which would make it true. Two calls in a
  // row count 1; closing the popup and showing it again counts 2.
  if (!popup->GetGameObject().ActiveSelf()) ++_clearPopupOpenCount;
  popup->GetGameObject().SetActive(true);
}

void VeskPopupManager::ShowGameOverPopup() {
  if (GameOverPopup* popup = _gameOverPopup.Get()) popup->GetGameObject().SetActive(true);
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
