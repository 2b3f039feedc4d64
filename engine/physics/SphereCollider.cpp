// SphereCollider (see SphereCollider.h).
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

Shape SphereCollider::WorldShape() const {
  const Transform& t = GetTransform();
  // The absolute value handles mirrored axes: a scale of (1, -3, 2) turns radius 0.5 into 1.5.
  const glm::vec3 s = glm::abs(t.LossyScale());
  return Shape::Sphere(t.TransformPoint(_center), _radius * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
