// SphereCollider: a sphere of `radius` around `center`; a non-uniform scale takes its largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

  Shape WorldShape() const override;

  template <class D>
  static void Describe(D& d) {
    DescribeColliderFields<SphereCollider>(d);
    d.Field("radius", &SphereCollider::_radius);
  }

 private:
  float _radius = 0.5f;
};

}  // namespace engine
