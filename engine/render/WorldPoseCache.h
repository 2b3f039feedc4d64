// WorldPoseCache: world matrices and activation of scene objects for one frame of drawing. A parent
// shared by many drawn objects (a field's blocks, a block's parts) is worked out once per frame;
// the results are the same products Transform::LocalToWorldMatrix and GameObject::ActiveInHierarchy
// give. Its flat table keeps its memory between frames, so a steady scene allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Transform;

class WorldPoseCache {
 public:
  struct Pose {
    glm::mat4 world{1.0f};
    bool active = true;  // the object and all its ancestors are active
  };

  // Forgets the last frame (transforms may have moved or gone since).
  void Clear();
  // Pose of `transform`'s object; only its ancestors are remembered.
  Pose Resolve(const Transform& transform);
  // Ancestors remembered since the last Clear.
  size_t CachedCount() const { return _poses.size(); }

 private:
  struct Slot {
    const Transform* key = nullptr;
    uint32_t stamp = 0;  // valid when equal to the cache's stamp
    uint32_t index = 0;  // into _poses
  };
  uint32_t ParentIndex(const Transform& parent);
  Slot* Find(const Transform* key);
  void Grow();

  std::vector<Slot> _slots;
  std::vector<Pose> _poses;
  std::vector<const Transform*> _keys;  // of _poses, for growing the table
  uint32_t _stamp = 1;
  const Transform* _last = nullptr;  // siblings come in runs: the last parent answers most lookups
  uint32_t _lastIndex = 0;
};

}  // namespace engine
