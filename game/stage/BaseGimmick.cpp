// Gimmick ownership and colouring.
#include "game/stage/BaseGimmick.h"

#include <string>

#include "game/stage/StageAssets.h"

// Stores the owner and start Z before calling the virtual SetMaterial. The Z is read once, so the
// piece must already stand in its final place when Init runs.
void BaseGimmick::Init(int charaId) {
  _charaId = charaId;
  engine::Transform* start = _start.Get();
  _startPosZ = start ? start->Position().z : 0.0f;
  SetMaterial(charaId);
}

void BaseGimmick::SetMaterial(int charaId) {
  std::shared_ptr<engine::Material> material = game::LoadStageMaterial("Materials/Chara" + std::to_string(charaId));
  if (!material) return;
  for (const auto& renderer : _renderers)
    if (engine::MeshRenderer* r = renderer.Get()) r->SetMaterial(material);
}
