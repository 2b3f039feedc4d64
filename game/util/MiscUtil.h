// MiscUtil: small numeric, colour, weighted-choice and list helpers. A component type only so
// scenes may carry it; it keeps no state and every operation is static.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "game/util/LogValue.h"

class MiscUtil : public engine::Component {
 public:
  static void Log(std::initializer_list<LogValue>) {}

  // to + (from - to) * clamp01(q ^ (time / baseTime)), q = 1 - clamp01(coefficient): starts at
  // `from` at time 0 and keeps the share q of the remaining gap per baseTime.
  static float Gradually(float time, float coefficient, float baseTime = 1.0f, float from = 0.0f, float to = 1.0f);

  // A key chosen with probability weight / total, walking the keys in the given order; the
  // type's default when every weight is 0. Draws one integer from the global random generator.
  template <class T>
  static T WeightedRandomChoice(const std::vector<std::pair<T, int>>& weights) {
    long long total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    const int r = total > 0 ? engine::Random::Range(0, static_cast<int>(total)) : 0;
    long long sum = 0;
    for (const auto& [key, weight] : weights) {
      sum += weight;
      if (r < sum) return key;
    }
    return T{};
  }
  // The index chosen by weight (index order).
  static int WeightedRandomChoice(const std::vector<int>& weights);

  static engine::Color CopyColor(const engine::Color& color, std::optional<float> r = std::nullopt,
                                 std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                                 std::optional<float> a = std::nullopt);
  // Hue moved by shiftRate (wrapped into [0, 1)); converted back without clamping; alpha 1.
  static engine::Color ShiftHue(const engine::Color& color, float shiftRate);
  // (value - a) / (b - a) in double precision; when b == a: +infinity if value >= a, else -infinity.
  static float InverseLerpUnclamped(double a, double b, double value);

  // Pads with defaultValue up to `size` entries, then drops every entry from `size` on.
  template <class T>
  static void ForceListSize(std::vector<T>& list, int size, const T& defaultValue = T{}) {
    const size_t n = size > 0 ? static_cast<size_t>(size) : 0;
    while (list.size() < n) list.push_back(defaultValue);
    if (list.size() > n) list.erase(list.begin() + static_cast<std::ptrdiff_t>(n), list.end());
  }

  static glm::vec3 Y0(const glm::vec3& vec) { return {vec.x, 0.0f, vec.z}; }
  static glm::vec2 XZ2(const glm::vec3& vec) { return {vec.x, vec.z}; }
  static glm::vec3 XZ3(const glm::vec2& vec) { return {vec.x, 0.0f, vec.y}; }

  // Remainders keep the sign of the dividend before the shift, so results land in [0, mod).
  static float Mod01(float value);
  static float UnsignedMod(float value, float mod);
  static float UnsignedDegrees(float degrees);

  // Index of the first element not less than `value` in an ascending list; the count when every
  // element is smaller.
  template <class T>
  static int SearchSorted(const std::vector<T>& list, const T& value) {
    int lo = -1;
    int hi = static_cast<int>(list.size());
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      if (!(list[static_cast<size_t>(mid)] < value)) hi = mid;
      else lo = mid;
    }
    return hi;
  }
};
