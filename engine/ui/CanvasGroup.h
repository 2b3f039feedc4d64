// CanvasGroup: switches for a whole UI subtree: its alpha (multiplied into every colour below),
// whether its buttons react (interactable) and whether it catches touches at all (blocksRaycasts).
// Nested groups combine: alphas multiply, the switches must all be on.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { SetUiValue(_alpha, alpha); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { SetUiValue(_interactable, on); }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

  // The combined state of every enabled group at and above `object`.
  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State Combined(const GameObject& object);

  template <class D>
  static void Describe(D& d) {
    d.Field("alpha", &CanvasGroup::_alpha);
    d.Field("interactable", &CanvasGroup::_interactable);
    d.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
  }

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
