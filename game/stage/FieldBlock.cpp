// Block preparation and the pickup: shrink to nothing over the general data's jump duration (or at
// once when the jump is off), then the throttled pickup sound and the destroy.
#include "game/stage/FieldBlock.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/Parameter.h"
#include "game/framework/SEUtil.h"

namespace {
// Falls back to default settings when there is no parameter object or it has no general data, so
// callers always get a valid reference.
const GeneralData& General() {
  static const GeneralData defaults;
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  return general ? *general : defaults;
}
}  // namespace

void FieldBlock::Init(int charaId) {
  _charaId = charaId;
  // Emptied first so that a repeated Init does not list the same trails twice.
  _trails.clear();
  for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>()) {
    trail->SetEnabled(false);
    _trails.emplace_back(trail);
  }
  if (engine::Transform* snowBall = _snowBall.Get()) snowBall->SetLocalRotation(engine::Random::RotationUniform());
}

void FieldBlock::PickUpBlock(engine::Transform* /*charaTransform*/, float /*charaSize*/) {
  // Set before the shrink starts, so BlockReadability already passes over the block while it is
  // still visible.
  _isPickedUp = true;
  const GeneralData& general = General();
  if (!general.ItemJumpEnabled) {
    CompletePickUp();
    return;
  }
  // The callback runs later, so it holds a Ref and checks it instead of relying on a raw pointer
  // to a block that may be gone by then.
  engine::Ref<FieldBlock> self(this);
  _shrink = engine::DoScale(GetTransform(), 0.0f, general.ItemJumpDuration);
  _shrink.SetLink(GetGameObject()).OnComplete([self] {
    if (FieldBlock* block = self.Get()) block->CompletePickUp();
  });
}

void FieldBlock::CompletePickUp() {
  SEUtil::PlayIfDefied(General().PickUpSEName);
  engine::Destroy(&GetGameObject());
}

engine::MeshRenderer* FieldBlock::Body() {
  // The flag is set even if no renderer is found, so the search runs only once per block.
  if (!_bodyLookedUp) {
    _bodyLookedUp = true;
    const engine::Transform* snowBall = _snowBall.Get();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
      bool inSnowBall = false;
      // Climbs from the renderer through its parents to see whether it belongs to the snowball.
      // Without a snowball nothing matches, and the first renderer becomes the body.
      for (const engine::Transform* t = &r->GetTransform(); t && !inSnowBall; t = t->Parent()) inSnowBall = t == snowBall;
      if (inSnowBall) continue;
      _body = r;
      _openMaterial = r->SharedMaterial();
      break;
    }
  }
  return _body.Get();
}

std::shared_ptr<engine::Material> FieldBlock::OpenMaterial() {
  Body();
  return _openMaterial;
}

void FieldBlock::ShowLocked(bool locked, const std::shared_ptr<engine::Material>& lockedBody) {
  // Refresh calls this for each block at every look, so an unchanged state returns early; a
  // different locked material passed then is ignored.
  if (locked == _showsLocked) return;
  _showsLocked = locked;
  // Body() runs before the swap, so the open material is remembered before it can be replaced. A
  // missing locked material leaves the open one showing.
  if (engine::MeshRenderer* body = Body()) body->SetMaterial(locked && lockedBody ? lockedBody : _openMaterial);
  if (engine::Transform* snowBall = _snowBall.Get()) snowBall->GetGameObject().SetActive(!locked);
}

glm::vec3 FieldBlock::TopPosition() {
  engine::MeshRenderer* body = Body();
  if (!body) return GetTransform().Position();
  const engine::Transform& t = body->GetTransform();
  // Half the world height above the body's centre, which assumes a mesh one unit tall centred on
  // its origin: centre y 1 and scale 0.6 give a top at 1.3.
  return t.Position() + glm::vec3(0.0f, t.LossyScale().y * 0.5f, 0.0f);
}
