// ClearPopup: the popup shown when a play ends. Its next button reloads the active scene (the next
// play starts from the scene's bootstrap) and closes the popup; the reload itself happens at the
// end of the frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ClearPopup : public engine::Component {
 public:
  // Wires the button (once: a popup that is closed and opened again keeps its one listener).
  void Start() override;

  engine::Button* NextButton() const { return _nextBtn.Get(); }
  void SetNextButton(engine::Button* button) { _nextBtn = button; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_nextBtn", &ClearPopup::_nextBtn);
  }

 private:
  void OnNext();

  engine::Ref<engine::Button> _nextBtn;
};

// What both popups' buttons do: ask for a reload of the active scene, then deactivate `popup`.
void ReloadSceneAndClose(engine::Component& popup);
