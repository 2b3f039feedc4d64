// BlobShadow: fading with height.
#include "engine/render/BlobShadow.h"

#include <algorithm>

namespace engine {

float BlobShadow::OpacityAtHeight(float height) const {
  if (height < _groundHeight - kSunkDepth) return 0.0f;
  if (_fadeHeight <= 0.0f) return _opacity;
  // With the defaults, 3 above the ground gives 0.35 * (1 - 3 / 6) = 0.175, and 6 gives 0.
  const float above = std::max(0.0f, height - _groundHeight);
  return _opacity * std::clamp(1.0f - above / _fadeHeight, 0.0f, 1.0f);
}

}  // namespace engine
