// Ref<T>: the one way to hold another scene object. A non-owning, generation-checked handle that
// reads as empty once its target is destroyed ("destroyed counts as empty").
#pragma once

#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Validation.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) {        // NOLINT: implicit from a pointer, like assigning an object reference
    if (target) _id = static_cast<const Object*>(target)->Id();
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const {
    Object* o = Object::Find(_id);
    if constexpr (std::is_same_v<T, Object>) {
      return o;
    } else {
      return o ? o->template As<T>() : nullptr;
    }
  }
  // Reaching through an empty Ref is misuse (test it, or use Get, first): validation names it
  // (EmptyRefDereference) before the null target is reached.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsSet() const { return _id.index != 0; }  // was given a target, alive or not
  void Reset() { _id = {}; }
  ObjectId Id() const { return _id; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* Checked() const {
    T* target = Get();
    ENGINE_VALIDATE(Misuse::EmptyRefDereference, target != nullptr,
                    _id.index != 0 ? "a Ref whose target was destroyed (or is of another type) was dereferenced"
                                   : "a Ref that was never set was dereferenced");
    return target;
  }
  ObjectId _id;
};

}  // namespace engine
