// CharacterController: the kinematic character mover. An upright capsule (radius, height, centre,
// skin width) that moves only when told: Move(displacement) slides along solid colliders and is
// never blocked by triggers; setting the transform's position directly teleports it. To the rest
// of the physics world it is a solid capsule collider, so triggers report contacts with it.
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

// Which sides touched something during the last Move.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags f) {
  return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(f)) != 0;
}

class CharacterController : public Collider {
 public:
  CharacterController() = default;

  // Moves by `displacement` (world space), colliding with and sliding along solid colliders.
  // Does nothing while the controller is not active and enabled.
  CollisionFlags Move(const glm::vec3& displacement);

  bool IsGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
  CollisionFlags Flags() const { return _flags; }
  // Distance actually moved by the last Move, per second of the step it ran in.
  glm::vec3 Velocity() const { return _velocity; }

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  // Contacts closer than this count as touching (for the flags); it does not keep the capsule away.
  float SkinWidth() const { return _skinWidth; }
  void SetSkinWidth(float skinWidth) { _skinWidth = skinWidth; }

  Shape WorldShape() const override;
  // The capsule as it would be with the object at world position `position`.
  Shape ShapeAt(const glm::vec3& position) const { return CurrentPlacement().At(position); }

  // Where the capsule sits relative to the object's position, with the transform's scale and
  // rotation as they are now: for the shapes at many positions that one move tries.
  struct Placement {
    glm::vec3 offset{0.0f};  // from the object's position to the capsule's middle
    float halfSegment = 0.0f;
    float radius = 0.0f;
    Shape At(const glm::vec3& position) const {
      const glm::vec3 c = position + offset;
      return Shape::Capsule(c - glm::vec3(0, halfSegment, 0), c + glm::vec3(0, halfSegment, 0), radius);
    }
  };
  Placement CurrentPlacement() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("radius", &CharacterController::_radius);
    d.Field("height", &CharacterController::_height);
    d.Field("center", static_cast<glm::vec3 CharacterController::*>(&CharacterController::_center));
    d.Field("skinWidth", &CharacterController::_skinWidth);
  }

 private:
  friend class PhysicsWorld;
  float _radius = 0.5f;
  float _height = 2.0f;
  float _skinWidth = 0.08f;
  CollisionFlags _flags = CollisionFlags::None;
  glm::vec3 _velocity{0.0f};
  SpatialGrid::IdCache _solids;  // the solid colliders in the cells of its last probe
};

}  // namespace engine
