// Safe-area clamping of a layout's anchors, as fractions of the screen.
#include "game/framework/SafeAreaBounds.h"

#include "engine/ui/Screen.h"

void SafeAreaBounds::NormalisedBounds(const engine::Rect& safeArea, glm::vec2 screen, glm::vec2& min,
                                      glm::vec2& max) {
  engine::Rect area = safeArea;
  // On a 1000 x 2000 screen, a safe area with y 60 and height 1800 gives min y 0.03 and max y 1901
  // / 2000 = 0.9505. An area reaching the screen's top gives a max above 1, which leaves anchors
  // up to 1 alone.
  area.height += kTopAllowance;
  min = glm::vec2(area.x / screen.x, area.y / screen.y);
  max = glm::vec2((area.x + area.width) / screen.x, (area.y + area.height) / screen.y);
}

glm::vec2 SafeAreaBounds::Clamp(glm::vec2 value, glm::vec2 min, glm::vec2 max) {
  for (int axis = 0; axis < 2; ++axis) {
    if (value[axis] < min[axis]) {
      value[axis] = min[axis];
    } else if (value[axis] > max[axis]) {
      value[axis] = max[axis];
    }
  }
  return value;
}

void SafeAreaBounds::Awake() {
  // Must be set before ApplySafeArea, which does nothing without a layout.
  target = GetComponent<engine::RectLayout>();
  ApplySafeArea();
}

void SafeAreaBounds::ApplySafeArea() {
  engine::RectLayout* layout = target.Get();
  if (layout == nullptr) return;
  glm::vec2 min, max;
  NormalisedBounds(engine::Screen::Of().SafeArea(), engine::Screen::Of().Size(), min, max);
  // Each corner is clamped separately, so a stretched rectangle shrinks while one anchored to a
  // point moves inward whole.
  layout->SetAnchorMin(Clamp(layout->AnchorMin(), min, max));
  layout->SetAnchorMax(Clamp(layout->AnchorMax(), min, max));
}
