// Button: a UI rectangle that calls its click listeners when a touch (or the mouse) goes down and
// comes up again over it, or when Click() is called (headless runs press buttons that way). It
// reacts only while active, enabled, interactable and not switched off by a UI group above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component {
 public:
  UiEvent& OnClick() { return _onClick; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { SetUiValue(_interactable, on); }
  // Interactable here and in every UI group above, active and enabled.
  bool IsInteractable() const;
  // Calls the click listeners if the button is interactable; tells whether it did.
  bool Click();

  template <class D>
  static void Describe(D& d) {
    d.Field("interactable", &Button::_interactable);
  }

 private:
  UiEvent _onClick;
  bool _interactable = true;
};

}  // namespace engine
