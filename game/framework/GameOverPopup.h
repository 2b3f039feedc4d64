// GameOverPopup: the popup for a lost match. It tells what the play achieved (stage, score, level,
// blocks picked up) and its retry button replays the same stage: the stage number is left as it
// is and the active scene reloads, then the popup closes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/framework/PlaySummary.h"
#include "game/framework/PopupButtonLock.h"

class GameOverPopup : public engine::Component {
 public:
  void Start() override;
  // The button holds still and faint for a moment after the popup opens (PopupButtonLock).
  void OnEnable() override { _lock.Begin(_retryBtn.Get()); }
  void Update() override;
  bool IsButtonLocked() const { return _lock.IsLocked(); }

  // Writes `result` into the popup's summary label.
  void SetResult(const PlaySummary& result);
  // The summary as the label shows it: one line each for stage, score, level and blocks.
  static std::string SummaryText(const PlaySummary& result);

  engine::Button* RetryButton() const { return _retryBtn.Get(); }
  void SetRetryButton(engine::Button* button) { _retryBtn = button; }
  engine::UiText* SummaryLabel() const { return _summary.Get(); }
  void SetSummaryLabel(engine::UiText* label) { _summary = label; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_retryBtn", &GameOverPopup::_retryBtn);
    d.Field("_summary", &GameOverPopup::_summary);
  }

 private:
  engine::Ref<engine::Button> _retryBtn;
  engine::Ref<engine::UiText> _summary;
  PopupButtonLock _lock;
};
