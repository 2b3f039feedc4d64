// Canvas scaling math.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns screen size into a positive scale factor, by blending or from a fixed value.
float CanvasScaler::ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
  // The negated test also catches NaN sizes.
  if (!(screen.x > 0.0f && screen.y > 0.0f && reference.x > 0.0f && reference.y > 0.0f)) return 1.0f;
  const float m = std::clamp(std::isfinite(match) ? match : 0.0f, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Width ratio 2 and height ratio 1 at match 0.5 give 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  // Canvas::Size divides by this, so zero or less becomes 1.
  if (_uiScaleMode == CanvasScaleMode::ConstantPixelSize) return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
  return ComputeScaleFactor(screen, _referenceResolution, _matchWidthOrHeight);
}

}  // namespace engine
