// Rotation helpers in the engine's left-handed frame (+Y up, +Z forward): facing a direction,
// turning one direction onto another and stepping a rotation toward another.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The rotation that maps +Z onto `forward` and keeps its up as close to `up` as possible.
// Zero `forward` gives identity; `forward` parallel to `up` turns +Z straight onto it.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

// The shortest rotation that turns direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// Angle between two rotations in degrees.
float Angle(const glm::quat& a, const glm::quat& b);

// Steps `from` toward `to` by at most `maxDegreesDelta` along the shortest arc.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);

// Two rotations that turn vectors the same way (q and -q count as equal).
bool Approximately(const glm::quat& a, const glm::quat& b);

}  // namespace engine
