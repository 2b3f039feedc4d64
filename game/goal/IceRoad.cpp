// IceRoad: instantiating one ice block and standing it under a position.
#include "game/goal/IceRoad.h"

#include "engine/assets/Instantiate.h"
#include "engine/platform/Log.h"

// Builds one ice block from the template and moves it under the given position, returning nullptr
// if either step before the move fails.
engine::GameObject* IceRoad::CreateIceBlock(const glm::vec3& charaPos) {
  if (!_iceBlockPrefab) {
    engine::Log::Warning("IceRoad: _iceBlockPrefab is not set; no ice block made");
    return nullptr;
  }
  engine::Result<engine::GameObject*> made = engine::Instantiate(*_iceBlockPrefab, _root.Get());
  if (!made) {
    engine::Log::Error("IceRoad: " + made.ErrorMessage());
    return nullptr;
  }
  engine::Transform& t = made.Value()->GetTransform();
  // Only x and z follow the character: for (3, 5, 40) and a block at height -1, it lands at (3,
  // -1, 40).
  t.SetPosition(glm::vec3(charaPos.x, t.Position().y, charaPos.z));
  return made.Value();
}
