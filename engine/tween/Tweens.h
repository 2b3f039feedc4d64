// The tweens the game makes: moves, scales, jumps, rotations of a transform and a generic
// getter/setter tween, plus empty sequences to fill. Each starts on the running engine's next tween
// phase, reads its start value when it begins (after its delay) and eases out-quad unless SetEase
// says otherwise. A transform tween dies silently when its transform is destroyed. Without a
// running engine they return an empty handle.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

enum class RotateMode {
  Fast,           // each Euler angle takes the shorter way round (at most 180 degrees)
  FastBeyond360,  // each Euler angle moves by the plain difference
};

TweenHandle DoMove(Transform& target, const glm::vec3& end, float duration);
TweenHandle DoLocalMove(Transform& target, const glm::vec3& end, float duration);
TweenHandle DoScale(Transform& target, const glm::vec3& end, float duration);  // local scale
TweenHandle DoScale(Transform& target, float end, float duration);
// To `end` (world position) in `jumps` hops that rise `jumpPower` metres above the straight line
// from start to end; the ease shapes the progress along the whole path.
TweenHandle DoJump(Transform& target, const glm::vec3& end, float jumpPower, int jumps, float duration);
TweenHandle DoLocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration,
                          RotateMode mode = RotateMode::Fast);
TweenHandle DoRotate(Transform& target, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Fast);

// Getter/setter tweens: the getter gives the start value when the tween begins; the setter gets
// every value on the way (eased, not clamped, so back and elastic curves overshoot).
TweenHandle TweenTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle TweenTo(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& end, float duration);
TweenHandle TweenTo(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& end, float duration);
TweenHandle TweenTo(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& end, float duration);  // also colours (engine::Color)

TweenHandle CreateSequence();

}  // namespace engine
