/*
 * Holds the tree and activation side of game objects. An object counts as active only if it and
 * all its ancestors have their own flag set, and the world is told of a change only when that
 * combined state flips.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

const SharedName& GameObject::UntaggedName() {
  static const SharedName* untagged = new SharedName("Untagged");
  return *untagged;
}

GameObject::~GameObject() {
  // Children first, then components in reverse order of addition (the Transform last).
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* g = this; g; g = g->_parent)
    if (!g->_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  const bool parentActive = !_parent || _parent->ActiveInHierarchy();
  _activeSelf = active;
  if (parentActive && !_suspended) Engine::Current().GetWorld().OnActivationChanged(*this, active);
}

// Owner and hooks are set before the world is told, since it may run the component's first hooks
// at once.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component, uint32_t hooks) {
  Component* raw = component.get();
  raw->ConcreteTypeId();  // made whole by now: its class is known for good
  raw->_gameObject = this;
  raw->_hooks = hooks;
  _components.push_back(std::move(component));
  Engine::Current().GetWorld().OnComponentAttached(*raw);
  return raw;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(_children.size());
  for (auto& c : _children) out.push_back(c.get());
  return out;
}

GameObject* GameObject::Parent() const { return _parent; }

// "A/B" finds child A, then B below it. The first child with a matching name wins, with no return
// to later duplicates; an empty path gives this object, and "A/" gives A.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : current->_children)
      if (c->Name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

}  // namespace engine
