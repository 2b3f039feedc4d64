// The popup button's short lock-out after opening; see PopupButtonLock.h.
#include "game/framework/PopupButtonLock.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

// Restarts the lock from zero at each opening. A null button leaves the lock idle and IsLocked
// false.
void PopupButtonLock::Begin(engine::Button* button) {
  _button = button;
  _elapsed = 0.0f;
  _locked = button != nullptr;
  _fading = false;
  if (!button) return;
  button->SetInteractable(false);
  SetAlpha(kLockedAlpha);
}

void PopupButtonLock::Update(float unscaledDeltaTime) {
  engine::Button* button = _button.Get();
  if (!button || (!_locked && !_fading)) return;
  // A negative step counts as zero, so the elapsed time never runs backwards.
  _elapsed += std::max(unscaledDeltaTime, 0.0f);
  if (_locked && _elapsed >= kLockSeconds) {
    _locked = false;
    _fading = true;
    button->SetInteractable(true);
  }
  if (_fading) {
    // The fade shares the lock's clock: at 0.575 s t is 0.075 / 0.15 = 0.5, and alpha is 0.35 +
    // 0.65 * 0.5 = 0.675.
    const float t = std::clamp((_elapsed - kLockSeconds) / kFadeSeconds, 0.0f, 1.0f);
    SetAlpha(kLockedAlpha + (1.0f - kLockedAlpha) * t);
    if (t >= 1.0f) _fading = false;
  }
}

void PopupButtonLock::SetAlpha(float alpha) {
  engine::Button* button = _button.Get();
  if (!button) return;
  engine::GameObject& object = button->GetGameObject();
  engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
  // The group is added on first use and found again by later calls.
  if (!group) group = object.AddComponent<engine::CanvasGroup>();
  group->SetAlpha(alpha);
}
