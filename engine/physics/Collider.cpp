// Collider base (see Collider.h): registration with the physics world follows the component's
// enabled-and-active state.
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetIsTrigger(bool isTrigger) {
  // Setting the same value again must not queue a contact update.
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  _center = center;
  ShapeChanged();
}

const std::string& Collider::Tag() const { return GetGameObject().Tag(); }
bool Collider::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

void Collider::ShapeChanged() {
  if (!_proxy) return;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RefreshCollider(*this);
}

void Collider::OnEnable() {
  // Registered first: the proxy is made from the current pose, which that brings up to date, so a
  // collider placed before it woke is not put on the change list only to be made again next step.
  if (Engine* engine = Engine::CurrentOrNull()) engine->Of<PhysicsWorld>().Register(*this);
  GetTransform().NotifyChanges(TransformChannel::Physics);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Unregister(*this);
}

void Collider::OnDestroy() {
  // Unregisters as well, and settles exits still queued from an earlier disable.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->ForgetCollider(*this);
}

}  // namespace engine
