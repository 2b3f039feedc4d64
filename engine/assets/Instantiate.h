// Making objects from templates. The whole tree is built suspended from the template's compiled
// instructions, its fields set, its references resolved and its root put at the asked pose, and
// only then woken (so every Awake sees its references set and its final place). A template with
// an error wakes nothing and leaves nothing behind.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Result.h"
#include "engine/core/Transform.h"

namespace engine {

// A copy of the template under `parent` (nullptr: a root of the active scene), keeping the
// template's local position, rotation and scale relative to the parent.
Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Same, with the root at `localPosition` under `parent` (its rotation and scale the template's).
Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent, const glm::vec3& localPosition);
// Same, placed at a world position and rotation.
Result<GameObject*> Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent = nullptr);
// The template at `path` through the running engine's asset database.
Result<GameObject*> Instantiate(std::string_view path, Transform* parent = nullptr);

}  // namespace engine
