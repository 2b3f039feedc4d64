// BoxCollider (see BoxCollider.h).
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  _size = size;
  ShapeChanged();
}

Shape BoxCollider::WorldShape() const {
  const Transform& t = GetTransform();
  // Half extents, where abs drops the sign of a mirrored axis: size 2 at scale -3 gives 2 * 0.5 *
  // 3 = 3.
  return Shape::Box(t.TransformPoint(_center), t.Rotation(), _size * 0.5f * glm::abs(t.LossyScale()));
}

}  // namespace engine
