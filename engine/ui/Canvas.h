// Canvas: the root of a screen-space UI tree. It spans the whole screen; its size in canvas units is
// the screen size divided by the scale factor of a CanvasScaler on the same object (1 without one).
// Canvases register with the UI system, which draws them in sorting order and routes clicks.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas : public Component {
 public:
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { SetUiValue(_sortingOrder, order); }

  float ScaleFactor() const;
  glm::vec2 Size() const;  // canvas units
  Rect CanvasRect() const { return {0.0f, 0.0f, Size().x, Size().y}; }
  // The nearest canvas at or above `object`; nullptr outside any canvas.
  static Canvas* Of(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("sortingOrder", &Canvas::_sortingOrder);
  }

 private:
  int _sortingOrder = 0;
};

}  // namespace engine
