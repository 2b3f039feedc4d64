// The seedable generator (see Random.h). xoshiro128** seeded through splitmix32; every conversion
// uses integer arithmetic, float multiplies and sqrt only, which are exact under IEEE rules, so
// results match bit for bit across compilers and standard libraries.
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix32(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}
}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
  uint32_t x = seed;
  for (auto& word : _state) word = SplitMix32(x);
}

void RandomGenerator::SetState(const State& state) {
  _state = state;
  // An all-zero state would only ever give zeros.
  if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) Seed(0);
}

uint32_t RandomGenerator::NextUInt() {
  const uint32_t result = Rotl(_state[1] * 5u, 7) * 9u;
  const uint32_t t = _state[1] << 9;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = Rotl(_state[3], 11);
  return result;
}

float RandomGenerator::Value() {
  // 24 bits are exact in a float; dividing by 2^24 - 1 reaches both 0 and 1.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float RandomGenerator::Range(float min, float max) {
  const float t = Value();
  const float v = min * (1.0f - t) + max * t;
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Multiply-shift with rejection of the short tail: unbiased for every span.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

glm::quat RandomGenerator::RotationUniform() {
  // A point uniform in the 4D unit ball, pushed onto its surface, is a uniform unit quaternion.
  for (;;) {
    const glm::vec4 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    const float sqr = glm::dot(p, p);
    if (sqr > 1.0f || sqr < 1e-4f) continue;
    const glm::vec4 q = p / std::sqrt(sqr);
    return glm::quat(q.w, q.x, q.y, q.z);
  }
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 RandomGenerator::OnUnitSphere() {
  for (;;) {
    const glm::vec3 p = InsideUnitSphere();
    const float sqr = glm::dot(p, p);
    if (sqr >= 1e-4f) return p / std::sqrt(sqr);
  }
}

RandomGenerator& Random::Global() {
  static RandomGenerator generator(0);
  return generator;
}

}  // namespace engine
