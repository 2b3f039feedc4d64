// Base of everything that lives in a scene (game objects and components): a name and a
// generation-checked id. Ids are looked up through one slot pool (SlotPool), so a handle to a
// destroyed object finds nothing, even after its slot is reused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/SharedName.h"
#include "engine/core/SlotPool.h"
#include "engine/core/TypeId.h"

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is the null id
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Objects and components live in the object pool (see ObjectPool.h). The destructor is virtual,
  // so `size` is always the size of the class that was made.
  static void* operator new(size_t size) { return object_pool::Allocate(size); }
  static void operator delete(void* block, size_t size) { object_pool::Release(block, size); }

  ObjectId Id() const { return _id; }
  const std::string& Name() const { return _name.Str(); }
  void SetName(std::string_view name) { _name = SharedName(name); }
  void SetName(const SharedName& name) { _name = name; }

  // The id of this object's concrete class (see TypeId.h).
  TypeId ConcreteTypeId() const {
    if (_typeId == 0) _typeId = detail::TypeIdOf(typeid(*this));
    return _typeId;
  }
  // Whether this object is a T (or derives from one), without a cast once the answer is known.
  template <class T>
  bool Is() const {
    if constexpr (std::is_same_v<T, Object>) {
      return true;
    } else if constexpr (std::is_final_v<T>) {
      return ConcreteTypeId() == TypeIdOf<T>();
    } else {
      return detail::IsKind<T>(ConcreteTypeId(), *this);
    }
  }
  // This object as a T, or nullptr.
  template <class T>
  T* As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    return Is<T>() ? static_cast<const T*>(this) : nullptr;
  }

  // True once Destroy was asked for; the object itself goes away at the end of the frame.
  bool IsDestroyPending() const { return _destroyPending; }

  // The live object behind an id, or nullptr when it was destroyed. Inline: every Ref read goes
  // through it, many times a frame.
  static Object* Find(ObjectId id) {
    Object* const* found = _registry.Find(id);  // the null id (index 0) finds nothing
    return found ? *found : nullptr;
  }
  // Whether `object` is a live object, without touching it (a pointer kept past a destroy may be
  // handed in; reading its id would read a dead object). Walks the registry: for rare checks.
  static bool IsLive(const Object* object);
  static size_t LiveCount();

  // While one is open, objects made are prototypes (the value holders of compiled templates): they
  // get no id, no handle ever finds them and they are not live objects.
  class PrototypeScope {
   public:
    PrototypeScope();
    ~PrototypeScope();
    PrototypeScope(const PrototypeScope&) = delete;
    PrototypeScope& operator=(const PrototypeScope&) = delete;
  };

 protected:
  Object();

 private:
  friend class World;
  friend class GameObject;
  // The registry of live objects by slot. It is constant-initialised, so objects made during
  // static initialisation find it ready; where the standard library's vector is constexpr the
  // compiler is made to check that (the browser toolchain's library is older: there it is not).
#if defined(__cpp_lib_constexpr_vector)
  static constinit inline SlotPool<Object*, ObjectId> _registry;
#else
  static inline SlotPool<Object*, ObjectId> _registry;
#endif
  ObjectId _id;
  mutable TypeId _typeId = 0;  // known once asked for, or set by whoever made the object
  bool _destroyPending = false;
  SharedName _name;
};

}  // namespace engine
