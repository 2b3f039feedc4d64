#include "engine/core/Object.h"

#include <cassert>

namespace engine {
namespace {
struct Registry {
  std::vector<uint32_t> free;
  size_t live = 0;
};
Registry& Reg() {
  static Registry registry;
  return registry;
}
}  // namespace

static int gPrototypeScopes = 0;  // open PrototypeScopes (one thread)

Object::PrototypeScope::PrototypeScope() { ++gPrototypeScopes; }
Object::PrototypeScope::~PrototypeScope() { --gPrototypeScopes; }

Object::Object() {
  if (gPrototypeScopes > 0) return;  // a prototype: the null id
  Registry& r = Reg();
  if (_slots.empty()) _slots.push_back({});  // slot 0 is the null id
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(_slots.size());
    _slots.push_back({});
  }
  _slots[index].object = this;
  _id = {index, _slots[index].generation};
  ++r.live;
}

Object::~Object() {
  if (_id.index == 0) return;  // a prototype, never registered
  Registry& r = Reg();
  Slot& s = _slots[_id.index];
  assert(s.object == this);
  s.object = nullptr;
  ++s.generation;  // every handle to this object stays invalid forever
  r.free.push_back(_id.index);
  --r.live;
}

size_t Object::LiveCount() { return Reg().live; }

bool Object::IsLive(const Object* object) {
  if (object == nullptr) return false;
  for (const Slot& s : _slots)
    if (s.object == object) return true;
  return false;
}

}  // namespace engine
