// GameObject: a named node of the scene tree with a tag, a layer, an activation flag, its Transform
// and its components. It owns its components and its children; a Scene owns the roots.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
template <class T>
uint32_t HooksOf() {
  uint32_t h = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) h |= kHookStart;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>) h |= kHookPause;
  return h;
}
}  // namespace detail

class GameObject : public Object {
 public:
  ~GameObject() override;

  Transform& GetTransform() const { return *_transform; }
  Scene* GetScene() const { return _scene; }

  const std::string& Tag() const { return _tag.Str(); }
  void SetTag(std::string_view tag) { _tag = SharedName(tag); }
  void SetTag(const SharedName& tag) { _tag = tag; }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Adds a component of type T; on an awake, active object its Awake and OnEnable run at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    static_cast<Object*>(raw)->_typeId = TypeIdOf<T>();
    AttachComponent(std::move(component), detail::HooksOf<T>());
    return raw;
  }
  // Adds an already made component (the registry creates components by type name).
  Component* AttachComponent(std::unique_ptr<Component> component, uint32_t hooks);

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (c->template Is<T>() && !c->IsDestroyPending()) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (c->template Is<T>() && !c->IsDestroyPending()) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  // Depth-first, own object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->Parent())
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  std::vector<GameObject*> Children() const;
  GameObject* Parent() const;
  // Child by name, or by a path "A/B/C" below this object.
  GameObject* FindChild(std::string_view path) const;

  // True while the object is being built (instantiation, scene load): no hooks run yet.
  bool IsSuspended() const { return _suspended; }

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  GameObject() = default;
  static const SharedName& UntaggedName();

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : _components)
      if (c->template Is<T>() && !c->IsDestroyPending()) out.push_back(static_cast<T*>(c.get()));
    for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
  }

  Transform* _transform = nullptr;  // also _components[0]
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  SharedName _tag = UntaggedName();
  int _layer = 0;
  bool _activeSelf = true;
  bool _suspended = false;
  uint8_t _unlinking = 0;  // World::DeleteBatch: 1 to be taken from its list, 2 taken
};

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
