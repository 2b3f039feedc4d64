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
  return engine->GetService<PhysicsWorld>().MoveCharacter(*this, displacement);
}

void CharacterController::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}
void CharacterController::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

Shape CharacterController::ShapeAt(const glm::vec3& position) const {
  const Transform& t = GetTransform();
  const glm::vec3 s = glm::abs(t.LossyScale());
  const float radius = _radius * std::max(s.x, s.z);
  const float height = std::max(_height * s.y, 2.0f * radius);
  const glm::vec3 c = position + t.Rotation() * (_center * t.LossyScale());
  const float half = height * 0.5f - radius;
  // Always upright, whatever the object's rotation.
  return Shape::Capsule(c - glm::vec3(0, half, 0), c + glm::vec3(0, half, 0), radius);
}

Shape CharacterController::WorldShape() const { return ShapeAt(GetTransform().Position()); }

}  // namespace engine
