// PopupButtonLock: keeps a popup's button from taking a press for a moment after the popup opens,
// so a thumb still tapping from the play (the match's flurry, a last steer) does not press NEXT or
// RETRY by accident. While locked the button is not interactable and is drawn faint (a UI group on
// its object); then it fades up to full and takes presses. A popup holds one: Begin when it opens,
// Update every frame it is open. The time counted is real time, so a paused game still unlocks.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class PopupButtonLock {
 public:
  static constexpr float kLockSeconds = 0.5f;
  // How faint a locked button is drawn, and how long it takes to come up to full.
  static constexpr float kLockedAlpha = 0.35f;
  static constexpr float kFadeSeconds = 0.15f;

  void Begin(engine::Button* button);
  void Update(float unscaledDeltaTime);
  bool IsLocked() const { return _locked; }

 private:
  void SetAlpha(float alpha);

  engine::Ref<engine::Button> _button;
  float _elapsed = 0.0f;
  bool _locked = false;
  bool _fading = false;
};
