// CharacterController (see CharacterController.h); the movement itself runs in the physics world,
// which owns the spatial grid it collides against.
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

CollisionFlags CharacterController::Move(const glm::vec3& displacement) {
  if (!IsActiveAndEnabled() || IsDestroyPending()) return CollisionFlags::None;
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return CollisionFlags::None;
  return engine->Of<PhysicsWorld>().MoveCharacter(*this, displacement);
}

void CharacterController::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}
void CharacterController::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

CharacterController::Placement CharacterController::CurrentPlacement() const {
  const Transform& t = GetTransform();
  const glm::vec3 scale = t.LossyScale();
  const glm::vec3 s = glm::abs(scale);
  Placement p;
  p.radius = _radius * std::max(s.x, s.z);
  const float height = std::max(_height * s.y, 2.0f * p.radius);
  p.offset = t.Rotation() * (_center * scale);
  p.halfSegment = height * 0.5f - p.radius;
  // Always upright, whatever the object's rotation.
  return p;
}

Shape CharacterController::WorldShape() const { return ShapeAt(GetTransform().Position()); }

}  // namespace engine
