// RectLayout: the rectangle of a UI object inside its parent's rectangle (the canvas for a top-level
// object). Anchors (0..1 of the parent) fix the corners the rectangle follows; the pivot is the
// point of the rectangle that sits at the anchored position; the size delta adds to the size the
// anchors span. With equal anchors the size delta is the plain size. Units are canvas units.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectLayout : public Component {
 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(glm::vec2 v) { SetUiValue(_anchorMin, v); }
  void SetAnchorMax(glm::vec2 v) { SetUiValue(_anchorMax, v); }
  void SetPivot(glm::vec2 v) { SetUiValue(_pivot, v); }
  void SetAnchoredPosition(glm::vec2 v) { SetUiValue(_anchoredPosition, v); }
  void SetSizeDelta(glm::vec2 v) { SetUiValue(_sizeDelta, v); }
  // Stretch over the whole parent: anchors 0..1, no size delta, centred.
  void SetStretch();

  // The rectangle inside a parent rectangle (both in the same units).
  Rect RectIn(const Rect& parent) const;
  // In canvas units, from the canvas's lower-left corner (parents' layouts applied).
  Rect CanvasRect() const;
  // In screen pixels, origin lower-left.
  Rect ScreenRect() const;
  Canvas* GetCanvas() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("anchorMin", &RectLayout::_anchorMin);
    d.Field("anchorMax", &RectLayout::_anchorMax);
    d.Field("pivot", &RectLayout::_pivot);
    d.Field("anchoredPosition", &RectLayout::_anchoredPosition);
    d.Field("sizeDelta", &RectLayout::_sizeDelta);
  }

 private:
  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f};
};

}  // namespace engine
