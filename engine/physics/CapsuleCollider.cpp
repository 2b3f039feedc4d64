// CapsuleCollider (see CapsuleCollider.h). The radius scales with the larger of the two cross
// axes, the height with the long axis; a height below the diameter gives a sphere.
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
  _direction = direction;
  ShapeChanged();
}

Shape CapsuleCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const glm::vec3 s = glm::abs(t.LossyScale());
  const int axis = std::clamp(_direction, 0, 2);
  const float cross = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = _radius * cross;
  const float height = std::max(_height * s[axis], 2.0f * radius);
  glm::vec3 local(0.0f);
  local[axis] = 1.0f;
  const glm::vec3 dir = t.Rotation() * local;
  const glm::vec3 c = t.TransformPoint(_center);
  const float half = height * 0.5f - radius;
  return Shape::Capsule(c - dir * half, c + dir * half, radius);
}

}  // namespace engine
