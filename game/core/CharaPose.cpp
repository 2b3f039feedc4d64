// CharaPose: the procedural poses of the character's animation states; see CharaPose.h.
// Angles follow the engine's axes: +X tips a limb's lower end backwards and the body forwards,
// -X swings a hanging limb forwards, +Z swings a hanging limb towards +X.
#include "game/core/CharaPose.h"

#include <algorithm>
#include <cmath>

#include "game/core/CharaAnimName.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;

float Cycle(float time, float period) { return period > 0.0f ? std::sin(kTwoPi * time / period) : 0.0f; }

float SmoothStep(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

CharaPose Idle(float t, const CharaPoseTiming& timing) {
  const float breath = Cycle(t, timing.BreathSeconds);
  CharaPose p;
  p.Lift = 0.015f * breath;
  p.Head = {2.0f * breath, 0.0f, 0.0f};
  p.ArmL = {0.0f, 0.0f, -4.0f - 2.0f * breath};
  p.ArmR = {0.0f, 0.0f, 4.0f + 2.0f * breath};
  return p;
}

// Legs swing in opposition, each arm against its own side's leg, the body bobs twice per cycle.
CharaPose Stride(float t, float period, float amplitude) {
  const float s = Cycle(t, period);
  CharaPose p;
  p.LegL = {-35.0f * amplitude * s, 0.0f, 0.0f};
  p.LegR = {35.0f * amplitude * s, 0.0f, 0.0f};
  p.ArmL = {30.0f * amplitude * s, 0.0f, -6.0f};
  p.ArmR = {-30.0f * amplitude * s, 0.0f, 6.0f};
  p.Body = {8.0f * amplitude, 5.0f * amplitude * s, 0.0f};
  p.Lift = 0.06f * amplitude * std::abs(s);
  return p;
}

// Arms out to both sides, tilting together like a balance bar; the body rolls against them and
// the feet tread on the ball.
CharaPose Circus(float t, const CharaPoseTiming& timing) {
  const float sway = Cycle(t, timing.WobbleSeconds);
  const float tread = Cycle(t, timing.StrideSeconds * 1.4f);
  CharaPose p;
  p.ArmL = {0.0f, 0.0f, -75.0f + 12.0f * sway};
  p.ArmR = {0.0f, 0.0f, 75.0f + 12.0f * sway};
  p.Body = {0.0f, 0.0f, -6.0f * sway};
  p.LegL = {-12.0f * tread, 0.0f, 0.0f};
  p.LegR = {12.0f * tread, 0.0f, 0.0f};
  return p;
}

CharaPose Jump(float t, const CharaPoseTiming& timing) {
  const float u = SmoothStep(timing.JumpRiseSeconds > 0.0f ? t / timing.JumpRiseSeconds : 1.0f);
  CharaPose p;
  p.ArmL = {-150.0f * u, 0.0f, -20.0f * u};
  p.ArmR = {-150.0f * u, 0.0f, 20.0f * u};
  p.LegL = {-45.0f * u, 0.0f, 0.0f};
  p.LegR = {20.0f * u, 0.0f, 0.0f};
  p.Body = {-8.0f * u, 0.0f, 0.0f};
  p.Lift = 0.1f * u;
  return p;
}

// Right arm forward on the table, straining; feet apart, body leaning in.
CharaPose ArmWrestling(float t) {
  const float strain = Cycle(t, 0.3f);
  CharaPose p;
  p.ArmR = {-90.0f + 6.0f * strain, 0.0f, 10.0f};
  p.ArmL = {-20.0f, 0.0f, -10.0f};
  p.Body = {15.0f, 0.0f, 2.0f * strain};
  p.LegL = {-20.0f, 0.0f, 0.0f};
  p.LegR = {25.0f, 0.0f, 0.0f};
  return p;
}

glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

}  // namespace

CharaPose CharaPose::Lerp(const CharaPose& a, const CharaPose& b, float t) {
  CharaPose p;
  p.Body = Mix(a.Body, b.Body, t);
  p.Head = Mix(a.Head, b.Head, t);
  p.ArmL = Mix(a.ArmL, b.ArmL, t);
  p.ArmR = Mix(a.ArmR, b.ArmR, t);
  p.LegL = Mix(a.LegL, b.LegL, t);
  p.LegR = Mix(a.LegR, b.LegR, t);
  p.Lift = a.Lift + (b.Lift - a.Lift) * t;
  return p;
}

CharaPose BaseStatePose(std::string_view state, float t, const CharaPoseTiming& timing) {
  if (state == CharaAnimName::Idle) return Idle(t, timing);
  if (state == CharaAnimName::Run) return Stride(t, timing.StrideSeconds, 1.0f);
  if (state == CharaAnimName::Walk) return Stride(t, timing.StrideSeconds * 1.6f, 0.5f);
  if (state == CharaAnimName::Circus) return Circus(t, timing);
  if (state == CharaAnimName::Jump) return Jump(t, timing);
  if (state == CharaAnimName::ArmWrestling) return ArmWrestling(t);
  return {};
}

CharaPose WithPushArms(const CharaPose& base, float weight, float t, const CharaPoseTiming& timing) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  if (weight <= 0.0f) return base;
  const float shove = 5.0f * Cycle(t, timing.StrideSeconds * 0.5f);
  CharaPose pushing = base;
  pushing.ArmL = {-80.0f + shove, 0.0f, 8.0f};
  pushing.ArmR = {-80.0f + shove, 0.0f, -8.0f};
  pushing.Body.x = base.Body.x + 6.0f;
  return CharaPose::Lerp(base, pushing, weight);
}
