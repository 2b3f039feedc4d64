// SafeAreaBounds: keeps the UI rectangle of its object inside the device's safe area, once, when
// created: its anchors are moved inward to the safe area (with 41 extra pixels allowed at the
// top); anchors already inside stay. Later changes of the safe area are not followed.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"

class SafeAreaBounds : public engine::Component {
 public:
  // Pixels added to the safe area's height (its upper edge moves up).
  static constexpr float kTopAllowance = 41.0f;

  void Awake() override;
  void ApplySafeArea();

  // The safe area (pixels) as normalised min and max corners of a screen of `screen` pixels.
  static void NormalisedBounds(const engine::Rect& safeArea, glm::vec2 screen, glm::vec2& min, glm::vec2& max);
  // Per axis: below min becomes min, otherwise above max becomes max.
  static glm::vec2 Clamp(glm::vec2 value, glm::vec2 min, glm::vec2 max);

 private:
  engine::Ref<engine::RectLayout> target;
};
