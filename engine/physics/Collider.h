// Collider: the base of every shape component the physics world knows. A collider is either solid
// (the character mover collides with it) or a trigger (it only reports contacts). Tags come from
// the GameObject. A collider takes part while it is active and enabled: it registers with the
// PhysicsWorld in OnEnable and leaves in OnDisable, and its world pose follows its transform
// (including the transform's lossy scale) through the transform change list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/SlotPool.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  // Centre of the shape in the object's local space.
  glm::vec3 Center() const { return _center; }
  void SetCenter(const glm::vec3& center);

  // The shape in world space for the transform's current pose.
  virtual Shape WorldShape() const = 0;
  Aabb Bounds() const { return BoundsOf(WorldShape()); }

  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // True while registered with the physics world (active, enabled, not torn down).
  bool IsRegistered() const { return static_cast<bool>(_proxy); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  // Subclasses call this when a field that shapes the collider changes.
  void ShapeChanged();

  // The authored fields every collider shares, for the subclasses' Describe functions.
  template <class Self, class D>
  static void DescribeColliderFields(D& d) {
    d.Field("isTrigger", static_cast<bool Self::*>(&Collider::_isTrigger));
    d.Field("center", static_cast<glm::vec3 Self::*>(&Collider::_center));
  }

  bool _isTrigger = false;
  glm::vec3 _center{0.0f};

 private:
  friend class PhysicsWorld;
  SlotId _proxy;  // slot in the physics world, none when not registered
};

}  // namespace engine
