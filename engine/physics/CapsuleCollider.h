// CapsuleCollider: a capsule of `radius` and total `height` (end cap to end cap) around `center`,
// its long axis along the local X, Y or Z axis (`direction` 0, 1 or 2; Y by default).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  int Direction() const { return _direction; }
  void SetDirection(int direction);

  Shape WorldShape() const override;

  template <class D>
  static void Describe(D& d) {
    DescribeColliderFields<CapsuleCollider>(d);
    d.Field("radius", &CapsuleCollider::_radius);
    d.Field("height", &CapsuleCollider::_height);
    d.Field("direction", &CapsuleCollider::_direction);
  }

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace engine
