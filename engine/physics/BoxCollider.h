// BoxCollider: an oriented box of `size` around `center`, scaled and turned with its transform.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 Size() const { return _size; }
  void SetSize(const glm::vec3& size);

  Shape WorldShape() const override;

  template <class D>
  static void Describe(D& d) {
    DescribeColliderFields<BoxCollider>(d);
    d.Field("size", &BoxCollider::_size);
  }

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace engine
