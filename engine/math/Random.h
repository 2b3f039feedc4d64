// The global random generator: seedable, and the same sequence on every platform for a given seed
// (its own xoshiro128** generator and its own conversions; no standard library distributions,
// whose results differ between standard libraries). Integer ranges exclude the upper bound, float
// ranges include both bounds. RandomGenerator is the same generator as a value for private streams.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class RandomGenerator {
 public:
  using State = std::array<uint32_t, 4>;

  explicit RandomGenerator(uint32_t seed = 0) { Seed(seed); }

  void Seed(uint32_t seed);
  State GetState() const { return _state; }
  void SetState(const State& state);

  // Raw 32 random bits.
  uint32_t NextUInt();
  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [min, max], both ends included (the bounds may come in either order).
  float Range(float min, float max);
  // Uniform in [min, max); `min` when max <= min.
  int Range(int min, int max);
  // Uniformly distributed rotation.
  glm::quat RotationUniform();
  // Uniform inside (or on) the unit sphere / circle; uniform on the unit sphere.
  glm::vec3 InsideUnitSphere();
  glm::vec2 InsideUnitCircle();
  glm::vec3 OnUnitSphere();

 private:
  State _state{};
};

// The game's global generator (block kinds, jitter, decorations...). It is process-wide on
// purpose, not a per-engine service: it is seeded once per launch (from the clock, or --seed), and
// its sequence runs on across scene loads and across the engines of one process, so the plays of a
// launch follow each other as one run of the generator; tests and replays seed it themselves.
// Process-wide state is reached with Global(), per-engine state with Engine::Of / Find.
class Random {
 public:
  static void Seed(uint32_t seed) { Global().Seed(seed); }
  static RandomGenerator::State GetState() { return Global().GetState(); }
  static void SetState(const RandomGenerator::State& state) { Global().SetState(state); }

  static float Value() { return Global().Value(); }
  static float Range(float min, float max) { return Global().Range(min, max); }
  static int Range(int min, int max) { return Global().Range(min, max); }
  static glm::quat RotationUniform() { return Global().RotationUniform(); }
  static glm::vec3 InsideUnitSphere() { return Global().InsideUnitSphere(); }
  static glm::vec2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
  static glm::vec3 OnUnitSphere() { return Global().OnUnitSphere(); }

  static RandomGenerator& Global();
};

}  // namespace engine
