// Button clicks.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Gates clicks: Click evaluates every condition afresh on each call and reaches the listeners only
// if all of them hold.
bool Button::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && !IsDestroyPending() &&
         CanvasGroup::Combined(GetGameObject()).interactable;
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  _onClick.Invoke();
  return true;
}

}  // namespace engine
