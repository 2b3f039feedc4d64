// MiscUtil: the numeric and colour helpers.
#include "game/util/MiscUtil.h"

#include <cmath>
#include <limits>

namespace {

// Clamp to [0, 1] that lets NaN through, like the engine's own clamp.
float Clamp01(float value) {
  if (value < 0.0f) return 0.0f;
  if (value > 1.0f) return 1.0f;
  return value;
}

}  // namespace

float MiscUtil::Gradually(float time, float coefficient, float baseTime, float from, float to) {
  const float q = 1.0f - Clamp01(coefficient);
  // With coefficient 0.5, baseTime 1, from 0 and to 1, time 2 leaves 0.25 of the gap and gives
  // 0.75. Coefficient 1 makes q zero: time 0 still gives `from`, because pow(0, 0) is 1, and later
  // times give `to`.
  return to + (from - to) * Clamp01(std::pow(q, time / baseTime));
}

int MiscUtil::WeightedRandomChoice(const std::vector<int>& weights) {
  std::vector<std::pair<int, int>> byIndex;
  byIndex.reserve(weights.size());
  for (size_t i = 0; i < weights.size(); ++i) byIndex.emplace_back(static_cast<int>(i), weights[i]);
  // The explicit <int> selects the pair template instead of this overload. An empty list or
  // all-zero weights return 0, which looks the same as choosing index 0.
  return WeightedRandomChoice<int>(byIndex);
}

engine::Color MiscUtil::CopyColor(const engine::Color& color, std::optional<float> r, std::optional<float> g,
                                  std::optional<float> b, std::optional<float> a) {
  // An explicit 0 counts as given; only an absent channel falls back to the source colour.
  return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

engine::Color MiscUtil::ShiftHue(const engine::Color& color, float shiftRate) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::RGBToHSV(color, h, s, v);
  // Wrapping works both ways: 0.9 + 0.2 becomes 0.1, and 0.1 - 0.2 becomes 0.9.
  h = Mod01(h + shiftRate);
  engine::Color out = engine::HSVToRGB(h, s, v, true);
  out.a = 1.0f;
  return out;
}

float MiscUtil::InverseLerpUnclamped(double a, double b, double value) {
  // Without this branch, value == a would divide 0 by 0 and give NaN.
  if (a == b) {
    return value >= a ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>((value - a) / (b - a));
}

// For -0.25 the inner remainder is -0.25 and the shift makes it 0.75; for 1.25 the outer remainder
// removes the extra 1 again.
float MiscUtil::Mod01(float value) { return std::fmod(std::fmod(value, 1.0f) + 1.0f, 1.0f); }

// A mod of 0 gives NaN.
float MiscUtil::UnsignedMod(float value, float mod) { return std::fmod(std::fmod(value, mod) + mod, mod); }

float MiscUtil::UnsignedDegrees(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }
