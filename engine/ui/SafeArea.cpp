// Safe-area fitting.
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"

namespace engine {

// Divides the safe area's pixel corners by the screen size and writes the fractions as the
// layout's anchors. Update repeats this only when the screen's change count differs from the one
// Apply stored.
Rect SafeArea::NormalisedSafeArea() {
  const Rect a = Screen::Of().SafeArea();
  const glm::vec2 size = Screen::Of().Size();
  return Rect::FromMinMax(a.Min() / size, a.Max() / size);
}

void SafeArea::Apply() {
  // Stored even when there is no layout, so the next try waits for another screen change.
  _appliedChanges = Screen::Of().ChangeCount();
  auto* layout = GetComponent<RectLayout>();
  if (!layout) return;
  const Rect n = NormalisedSafeArea();
  layout->SetAnchorMin(n.Min());
  layout->SetAnchorMax(n.Max());
  layout->SetSizeDelta(glm::vec2(0.0f));
  layout->SetAnchoredPosition(glm::vec2(0.0f));
}

void SafeArea::Update() {
  if (_appliedChanges != Screen::Of().ChangeCount()) Apply();
}

}  // namespace engine
