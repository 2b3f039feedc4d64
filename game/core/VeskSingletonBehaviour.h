// VeskSingletonBehaviour<T>: base of the scene-wide managers (class StageManager :
// public VeskSingletonBehaviour<StageManager>). T::I() finds the manager lazily and finds it again
// after the scene that held it went away; with IsDontDestroy the first copy survives scene loads
// and a later copy removes its whole object when it is created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

template <class T>
class VeskSingletonBehaviour : public engine::Component {
 public:
  // The manager, or nullptr. Never creates one. The cached handle reads empty once its target is
  // destroyed (or its engine is gone), and the loaded scenes are searched again.
  static T* I() {
    if (T* cached = _instance.Get()) return cached;
    if (engine::Engine::CurrentOrNull() == nullptr) {
      _instance.Reset();
      return nullptr;
    }
    _instance = engine::FindFirstObjectByType<T>();
    return _instance.Get();
  }

  // Whether this copy survives scene loads (editor field "IsDontDestroy").
  bool IsDontDestroy = true;

  // The duplicate rule. A subclass that needs its own creation hook calls this first and stops
  // when the object was marked for destruction.
  void Awake() override {
    if (!IsDontDestroy) return;
    if (I() != static_cast<T*>(this)) {
      engine::Destroy(&GetGameObject());
      return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
  }

  // Subclasses call this from their Describe so scenes can set the flag.
  // (The before-first-frame hook is Component::Start; the base leaves it alone, so a manager
  // that does not override it costs nothing per frame.)
  template <class D>
  static void DescribeSingleton(D& d) {
    d.Field("IsDontDestroy", static_cast<bool T::*>(&VeskSingletonBehaviour::IsDontDestroy));
  }

 protected:
  VeskSingletonBehaviour() = default;

 private:
  static inline engine::Ref<T> _instance;
};
