#include "engine/core/Object.h"

#include <cassert>
#include <utility>

namespace engine {

static int gPrototypeScopes = 0;  // open PrototypeScopes (one thread)

Object::PrototypeScope::PrototypeScope() { ++gPrototypeScopes; }
Object::PrototypeScope::~PrototypeScope() { --gPrototypeScopes; }

Object::Object() {
  if (gPrototypeScopes > 0) return;  // a prototype: the null id
  _id = _registry.Create(this);
}

Object::~Object() {
  if (_id.index == 0) return;  // a prototype, never registered
  assert(Find(_id) == this);
  _registry.Destroy(_id);  // every handle to this object stays invalid forever
}

size_t Object::LiveCount() { return _registry.Count(); }

bool Object::IsLive(const Object* object) {
  if (object == nullptr) return false;
  bool live = false;
  std::as_const(_registry).ForEach([&](ObjectId, Object* const& o) { live = live || o == object; });
  return live;
}

}  // namespace engine
