// TransformChanges: the engine's list of transforms whose world pose changed, one channel per
// consumer (physics, rendering). A transform that asked for a channel is put on it once when its
// own pose or an ancestor's changes, and stays there until that consumer takes the list; taking
// brings the world caches of the taken transforms up to date, so that the next change is seen again.
// It does not say what changed, nor tell anyone: consumers read it when they need it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Transform;

enum class TransformChannel : uint8_t { Physics = 0, Render = 1 };
inline constexpr size_t kTransformChannelCount = 2;

class TransformChanges {
 public:
  // Moves the transforms changed since the last take into `out` (cleared first). Each appears once;
  // destroyed ones read empty.
  void Take(TransformChannel channel, std::vector<Ref<Transform>>& out);
  // Waiting entries of a channel (tests, tools).
  size_t Pending(TransformChannel channel) const { return _lists[static_cast<size_t>(channel)].size(); }

 private:
  friend class Transform;
  void Push(TransformChannel channel, Transform& transform);

  std::array<std::vector<Ref<Transform>>, kTransformChannelCount> _lists;
  // Size of each list after its last clean-up: a consumer that never takes (no frames are drawn
  // in a run without a window) must not let entries of destroyed transforms pile up.
  std::array<size_t, kTransformChannelCount> _kept{};
};

}  // namespace engine
