// Field bounds, block layout and the hand-over of the field's gimmicks.
#include "game/stage/Field.h"

#include "engine/core/GameObject.h"
#include "game/stage/BaseGimmick.h"
#include "game/stage/FieldBlockContainer.h"

// Prepares a field that must already stand at its final world position, because Init computes the
// bounds from it once. Located blocks and gimmicks go to charaIds[0], while the generated grid
// shares out the whole list.
void Field::SetBlockContainer(FieldBlockContainer* container) { _blockContainer = container; }

engine::Status Field::Init(const FieldSettingData& data, const std::vector<int>& charaIds) {
  if (charaIds.empty()) return engine::MakeError("Field.Init: charaIds is empty (expected at least one character id)");
  const glm::vec3 p = GetTransform().Position();
  // A width of 10 centred on x = 0 leaves -5 + 2 = -3 to 5 - 2 = 3.
  _minX = p.x - Width() * 0.5f + MOVEABLE_AREA_SIZE_DIFF;
  _maxX = p.x + Width() * 0.5f - MOVEABLE_AREA_SIZE_DIFF;
  _minZ = -std::numeric_limits<float>::infinity();
  _maxZ = p.z + Depth();
  if (FieldBlockContainer* container = _blockContainer.Get()) {
    container->InitLocatedBlocks(charaIds[0]);
    if (engine::Status s = container->CreateBlocks(data, charaIds); !s) return s;
  }
  for (BaseGimmick* gimmick : GetComponentsInChildren<BaseGimmick>()) gimmick->Init(charaIds[0]);
  return {};
}

void Field::EnterBattle() { GetGameObject().SetActive(false); }
