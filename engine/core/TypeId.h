// TypeId: a small integer per concrete class of scene object, and the "is this object a T" test
// built on it, for lookups that run every frame or step (GetComponent, Ref::Get, the systems'
// walks over an object's components). The answer for a (concrete class, T) pair is worked out once
// with the language's cast and remembered in a table per T, so a repeated test is an array read.
// The tables only grow with the classes a program has; they hold facts about types, not state.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

using TypeId = uint32_t;  // 0: not yet known

namespace detail {
// The id of the class `type` names (the same id however it is asked for).
TypeId TypeIdOf(const std::type_info& type);
}  // namespace detail

template <class T>
TypeId TypeIdOf() {
  static const TypeId id = detail::TypeIdOf(typeid(T));
  return id;
}

namespace detail {
// Per target class T: for each concrete class id, 0 unknown, 1 is a T, -1 is not.
template <class T>
struct KindAnswers {
  static inline std::vector<int8_t> answers;
};

// Whether an object of concrete class `id` is a T; `object` is asked with the cast the first time.
template <class T, class O>
bool IsKind(TypeId id, const O& object) {
  std::vector<int8_t>& answers = KindAnswers<T>::answers;
  if (id < answers.size() && answers[id] != 0) return answers[id] > 0;
  if (id >= answers.size()) answers.resize(id + 1, 0);
  const bool yes = dynamic_cast<const T*>(&object) != nullptr;
  answers[id] = yes ? 1 : -1;
  return yes;
}
}  // namespace detail

}  // namespace engine
