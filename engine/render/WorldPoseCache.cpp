// WorldPoseCache: open-addressing table from transforms to their pose, cleared by stamping.
#include "engine/render/WorldPoseCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Resolves a transform by multiplying its local matrix onto its parent's cached pose, recursing up
// to the root. Slots hold indices into the pose list, and a slot counts as used only while its
// stamp matches the cache's.
size_t HashOf(const Transform* t, size_t mask) {
  return ((reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask;
}
}  // namespace

void WorldPoseCache::Clear() {
  _poses.clear();
  _keys.clear();
  _last = nullptr;
  // Raising the stamp empties all slots without touching them.
  if (++_stamp == 0) {  // wrapped: old stamps could read as valid again
    for (Slot& s : _slots) s.stamp = 0;
    _stamp = 1;
  }
}

WorldPoseCache::Pose WorldPoseCache::Resolve(const Transform& transform) {
  const bool self = transform.GetGameObject().ActiveSelf();
  const Transform* parent = transform.Parent();
  if (!parent) return {transform.LocalMatrix(), self};
  const uint32_t i = ParentIndex(*parent);
  // Taken only after ParentIndex returns, because adding poses can move the vector's storage.
  const Pose& p = _poses[i];
  return {p.world * transform.LocalMatrix(), p.active && self};
}

WorldPoseCache::Slot* WorldPoseCache::Find(const Transform* key) {
  const size_t mask = _slots.size() - 1;
  // Probing ends because the table stays at most half full, so a free slot exists.
  for (size_t h = HashOf(key, mask);; h = (h + 1) & mask) {
    Slot& s = _slots[h];
    if (s.stamp != _stamp || s.key == key) return &s;
  }
}

void WorldPoseCache::Grow() {
  const size_t size = _slots.empty() ? 256 : _slots.size() * 2;
  // New slots carry stamp 0, which the cache's stamp never keeps, so they read as free.
  _slots.assign(size, Slot{});
  for (uint32_t i = 0; i < _keys.size(); ++i) {
    Slot* s = Find(_keys[i]);
    *s = {_keys[i], _stamp, i};
  }
}

uint32_t WorldPoseCache::ParentIndex(const Transform& parent) {
  if (&parent == _last) return _lastIndex;
  if ((_poses.size() + 1) * 2 > _slots.size()) Grow();  // at most half full
  Slot* s = Find(&parent);
  uint32_t index;
  if (s->stamp == _stamp) {
    index = s->index;
  } else {
    const Pose pose = Resolve(parent);  // may grow the table: look the slot up again below
    index = static_cast<uint32_t>(_poses.size());
    _poses.push_back(pose);
    _keys.push_back(&parent);
    // The recursion may have added ancestors, so the room is checked again.
    if ((_poses.size() + 1) * 2 > _slots.size()) Grow();
    *Find(&parent) = {&parent, _stamp, index};
  }
  _last = &parent;
  _lastIndex = index;
  return index;
}

}  // namespace engine
