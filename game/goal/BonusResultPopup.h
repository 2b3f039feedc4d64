// BonusResultPopup: the popup that ends a won stage's bonus run. It shows the stage won, the score
// the ball carried, the multiplier of the island where the ball ran out and the total; its button
// starts the next stage (the in-game scene, which reads the stage number the win stored).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/framework/PopupButtonLock.h"

struct BonusResult {
  int StageNum = 1;
  float Score = 0.0f;
  float Multiplier = 1.0f;
  // The score as the popup shows it (whole points) times the multiplier, so the lines add up.
  float Total() const { return std::floor(std::max(0.0f, Score)) * Multiplier; }
};

class BonusResultPopup : public engine::Component {
 public:
  // Wires the button (once).
  void Start() override;
  // The button holds still and faint for a moment after the popup opens (PopupButtonLock).
  void OnEnable() override { _lock.Begin(_nextBtn.Get()); }
  void Update() override;
  bool IsButtonLocked() const { return _lock.IsLocked(); }

  // Fills the texts and opens the popup.
  void Show(const BonusResult& result);
  bool IsOpen() const { return GetGameObject().ActiveSelf(); }
  const BonusResult& Shown() const { return _shown; }

  // "STAGE 3\nSCORE 42\nBONUS ×5\nTOTAL 210".
  static std::string SummaryText(const BonusResult& result);

  engine::Button* NextButton() const { return _nextBtn.Get(); }
  void SetParts(engine::Button* next, engine::UiText* stats) {
    _nextBtn = next;
    _stats = stats;
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("_nextBtn", &BonusResultPopup::_nextBtn);
    d.Field("_stats", &BonusResultPopup::_stats);
  }

 private:
  void OnNext();

  engine::Ref<engine::Button> _nextBtn;
  engine::Ref<engine::UiText> _stats;
  BonusResult _shown;
  PopupButtonLock _lock;
};
