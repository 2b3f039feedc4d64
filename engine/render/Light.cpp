// Light: direction from the object's pose.
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

}  // namespace engine
