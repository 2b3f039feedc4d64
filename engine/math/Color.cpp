// Colour conversions (see Color.h).
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

void RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float r = rgb.r, g = rgb.g, b = rgb.b;
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // The hue is first counted in sixths of the circle from the primary that is largest, so (0, 1,
  // 0.5) gives 2 + 0.5 = 2.5, then about 0.417.
  if (max == r) {
    h = (g - b) / delta;
  } else if (max == g) {
    h = 2.0f + (b - r) / delta;
  } else {
    h = 4.0f + (r - g) / delta;
  }
  h /= 6.0f;
  // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, which wraps to
  // 0.917.
  if (h < 0.0f) h += 1.0f;
  if (h >= 1.0f) h -= 1.0f;  // rounding of a hue just below 0
}

glm::vec3 RGBToHSV(const Color& rgb) {
  glm::vec3 hsv;
  RGBToHSV(rgb, hsv.x, hsv.y, hsv.z);
  return hsv;
}

Color HSVToRGB(float h, float s, float v, bool hdr) {
  Color out(v, v, v, 1.0f);
  if (s != 0.0f) {
    h -= std::floor(h);
    float sector = std::floor(h * 6.0f);
    const float f = h * 6.0f - sector;
    // A tiny negative hue can round to exactly 1 after the wrap above. f is already 0 by then, so
    // sector 0 yields the same colour as hue 0.
    if (sector >= 6.0f) sector = 0.0f;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // Hue 0.25 with s = v = 1 gives sector 1 and f = 0.5, hence (0.5, 1, 0).
    switch (static_cast<int>(sector)) {
      case 0: out = Color(v, t, p, 1.0f); break;
      case 1: out = Color(q, v, p, 1.0f); break;
      case 2: out = Color(p, v, t, 1.0f); break;
      case 3: out = Color(p, q, v, 1.0f); break;
      case 4: out = Color(t, p, v, 1.0f); break;
      default: out = Color(v, p, q, 1.0f); break;
    }
  }
  if (!hdr) {
    out.r = Clamp01(out.r);
    out.g = Clamp01(out.g);
    out.b = Clamp01(out.b);
  }
  return out;
}

Color LerpColor(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace engine
