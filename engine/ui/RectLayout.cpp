// Rectangle layout math.
#include "engine/ui/RectLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

void RectLayout::SetStretch() {
  _anchorMin = glm::vec2(0.0f);
  _anchorMax = glm::vec2(1.0f);
  _pivot = glm::vec2(0.5f);
  _anchoredPosition = glm::vec2(0.0f);
  _sizeDelta = glm::vec2(0.0f);
  MarkUiChanged();
}

Rect RectLayout::RectIn(const Rect& parent) const {
  const glm::vec2 lo = parent.Min() + _anchorMin * parent.Size();
  const glm::vec2 hi = parent.Min() + _anchorMax * parent.Size();
  const glm::vec2 size = (hi - lo) + _sizeDelta;
  const glm::vec2 pivotAt = lo + (hi - lo) * _pivot + _anchoredPosition;
  const glm::vec2 min = pivotAt - size * _pivot;
  return {min.x, min.y, size.x, size.y};
}

Rect RectLayout::CanvasRect() const {
  // The parent rectangle: the nearest layout above, stopping at the canvas.
  Rect parent;
  bool found = false;
  for (const GameObject* g = GetGameObject().Parent(); g; g = g->Parent()) {
    if (auto* layout = g->GetComponent<RectLayout>()) {
      parent = layout->CanvasRect();
      found = true;
      break;
    }
    if (auto* canvas = g->GetComponent<Canvas>()) {
      parent = canvas->CanvasRect();
      found = true;
      break;
    }
  }
  if (!found) {
    // A layout on the canvas object itself, or outside any canvas: the canvas (or screen) is the parent.
    Canvas* canvas = GetCanvas();
    parent = canvas ? canvas->CanvasRect() : Rect{0.0f, 0.0f, Screen::Of().Size().x, Screen::Of().Size().y};
  }
  return RectIn(parent);
}

Rect RectLayout::ScreenRect() const {
  const Rect r = CanvasRect();
  Canvas* canvas = GetCanvas();
  const float s = canvas ? canvas->ScaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Canvas* RectLayout::GetCanvas() const { return Canvas::Of(GetGameObject()); }

}  // namespace engine
