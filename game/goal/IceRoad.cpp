// IceRoad: instantiating one ice block and standing it under a position.
#include "game/goal/IceRoad.h"

#include "engine/assets/Instantiate.h"
#include "game/util/VeskAdvancedDebugLog.h"

engine::GameObject* IceRoad::CreateIceBlock(const glm::vec3& charaPos) {
  if (!_iceBlockPrefab) return nullptr;  // a missing template: the step is skipped
  engine::Result<engine::GameObject*> made = engine::Instantiate(*_iceBlockPrefab, _root.Get());
  if (!made) {
    VESK_ADVANCED_LOG_ERROR("IceRoad: " + made.ErrorMessage(), &GetGameObject());
    return nullptr;
  }
  engine::Transform& t = made.Value()->GetTransform();
  t.SetPosition(glm::vec3(charaPos.x, t.Position().y, charaPos.z));
  return made.Value();
}
