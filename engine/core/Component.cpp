/*
 * Combines a component's own switch with the state of its object, and passes changes of that
 * switch to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
  return _enabled && _gameObject && !_gameObject->IsSuspended() && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Without an object, or while it is suspended, only the flag changes.
  if (_gameObject && !_gameObject->IsSuspended()) Engine::Current().GetWorld().OnComponentEnabledChanged(*this);
}

}  // namespace engine
