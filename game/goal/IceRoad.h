// IceRoad: scene singleton that places ice blocks from its template under its root. A block comes
// to lie under the given position at the height the template gives it. Offered for the goal run;
// the run itself lays no blocks.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/VeskSingletonBehaviour.h"

class IceRoad : public VeskSingletonBehaviour<IceRoad> {
 public:
  // Belongs to its scene.
  IceRoad() { IsDontDestroy = false; }

  // One block under `_root` at (charaPos.x, the block's own world height, charaPos.z); nullptr
  // (with a log line) when the template is not set or cannot be built.
  engine::GameObject* CreateIceBlock(const glm::vec3& charaPos);

  void SetRoot(engine::Transform* root) { _root = root; }
  void SetIceBlockPrefab(std::shared_ptr<engine::Prefab> prefab) { _iceBlockPrefab = std::move(prefab); }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
    d.Field("_root", &IceRoad::_root);
    d.Field("_iceBlockPrefab", &IceRoad::_iceBlockPrefab);
  }

 private:
  engine::Ref<engine::Transform> _root;
  std::shared_ptr<engine::Prefab> _iceBlockPrefab;
};
