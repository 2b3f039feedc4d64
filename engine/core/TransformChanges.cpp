#include "engine/core/TransformChanges.h"

#include "engine/core/Transform.h"

namespace engine {

void TransformChanges::Push(TransformChannel channel, Transform& transform) {
  const auto c = static_cast<size_t>(channel);
  std::vector<Ref<Transform>>& list = _lists[c];
  // Each live transform is listed at most once, so only destroyed ones can make a list grow
  // without bound: drop them whenever it doubles (amortised O(1) per push).
  if (list.size() >= 2 * _kept[c] + 256) {
    std::erase_if(list, [](const Ref<Transform>& ref) { return ref.Get() == nullptr; });
    _kept[c] = list.size();
  }
  list.push_back(Ref<Transform>(&transform));
}

void TransformChanges::Take(TransformChannel channel, std::vector<Ref<Transform>>& out) {
  out.clear();
  out.swap(_lists[static_cast<size_t>(channel)]);
  _kept[static_cast<size_t>(channel)] = 0;
  const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(channel));
  for (const Ref<Transform>& ref : out)
    if (Transform* t = ref.Get()) {
      t->_queued = static_cast<uint8_t>(t->_queued & ~bit);
      t->RefreshWorld();  // a taken transform is clean again: its next change is queued anew
    }
}

}  // namespace engine
