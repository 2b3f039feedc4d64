// Colours: engine::Color is an rgba glm::vec4 with channels nominally in [0, 1] (HDR colours may
// exceed 1). Conversions to and from hue/saturation/value, with hue in [0, 1).
#pragma once

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;

constexpr Color Rgba(float r, float g, float b, float a = 1.0f) { return Color(r, g, b, a); }

struct GlobalColor {
  static constexpr Color White{1, 1, 1, 1};
  static constexpr Color Black{0, 0, 0, 1};
  static constexpr Color Clear{0, 0, 0, 0};
  static constexpr Color Red{1, 0, 0, 1};
  static constexpr Color Green{0, 1, 0, 1};
  static constexpr Color Blue{0, 0, 1, 1};
  static constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
};

// Hue in [0, 1), saturation and value (value is the largest channel, so HDR input keeps v > 1).
// Alpha is ignored.
void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
glm::vec3 RGBToHSV(const Color& rgb);

// Back to rgb with alpha 1. Hue wraps around (1.25 is 0.25). With `hdr` the channels are not
// clamped, so values above 1 or saturations above 1 (negative channels) come through unchanged;
// without it each channel is clamped to [0, 1].
Color HSVToRGB(float h, float s, float v, bool hdr = true);

// Channel-wise interpolation with t clamped to [0, 1].
Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace engine
