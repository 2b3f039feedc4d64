// Component: behaviour attached to a GameObject. The engine calls the hooks below in the order the
// frame loop fixes (see Engine.h); hooks a type does not override are never called, so passive
// components cost nothing per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Which hooks a concrete type overrides (found at compile time by GameObject::AddComponent).
enum HookFlags : uint32_t {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookStart = 1u << 3,
  kHookPause = 1u << 4,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  // Behaviour switch of this component alone (the object's activation is separate).
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return _started; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* _gameObject = nullptr;
  uint64_t _order = 0;  // creation order across the world
  uint32_t _hooks = 0;
  bool _enabled = true;
  bool _awoken = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
  bool _started = false;
  bool _startQueued = false;
  bool _tornDown = false;
  bool _dropping = false;  // being freed: the world's lists drop it (World::Compact)
};

}  // namespace engine

#include "engine/core/GameObject.h"  // templates above need the full GameObject
