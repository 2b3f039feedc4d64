// CharaPose: the character's body pose as turns of its limbs (Euler degrees added to each part's
// rest rotation) plus a lift of the body, and the procedural poses of the animation states (idle
// breathing, walk and run strides, the pushing arms, the balance on the ball, jump, arm wrestling).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

struct CharaPose {
  glm::vec3 Body{0.0f};
  glm::vec3 Head{0.0f};
  glm::vec3 ArmL{0.0f};
  glm::vec3 ArmR{0.0f};
  glm::vec3 LegL{0.0f};
  glm::vec3 LegR{0.0f};
  float Lift = 0.0f;  // metres the body rises above its rest place

  // Part by part linear mix: t = 0 gives a, t = 1 gives b.
  static CharaPose Lerp(const CharaPose& a, const CharaPose& b, float t);
};

// Timing of the procedural poses.
struct CharaPoseTiming {
  float StrideSeconds = 0.45f;   // one full run cycle (left and right step)
  float BreathSeconds = 2.4f;    // one breath while idle
  float WobbleSeconds = 1.3f;    // one sway while balancing on the ball
  float JumpRiseSeconds = 0.25f; // arms up and legs tucked after this long
};

// The pose of base-layer state `state` after `stateTime` seconds in it. Unknown names (and the
// empty name) stand at rest.
CharaPose BaseStatePose(std::string_view state, float stateTime, const CharaPoseTiming& timing);

// `base` with the pushing arms laid over it by `weight` (0: base alone, 1: arms fully forward);
// the arms keep a small shove in the rhythm of the stride.
CharaPose WithPushArms(const CharaPose& base, float weight, float stateTime, const CharaPoseTiming& timing);
