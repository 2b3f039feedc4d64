// GameOverPopup: the popup for a lost play. Its retry button behaves as the clear popup's: reload
// the active scene, then close the popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class GameOverPopup : public engine::Component {
 public:
  void Start() override;

  engine::Button* RetryButton() const { return _retryBtn.Get(); }
  void SetRetryButton(engine::Button* button) { _retryBtn = button; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_retryBtn", &GameOverPopup::_retryBtn);
  }

 private:
  engine::Ref<engine::Button> _retryBtn;
};
