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
const GeneralData& General() {
  static const GeneralData defaults;
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  return general ? *general : defaults;
}
}  // namespace

void FieldBlock::Init(int charaId) {
  _charaId = charaId;
  _trails.clear();
  for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>()) {
    trail->SetEnabled(false);
    _trails.emplace_back(trail);
  }
  if (engine::Transform* snowBall = _snowBall.Get()) snowBall->SetLocalRotation(engine::Random::RotationUniform());
}

void FieldBlock::PickUpBlock(engine::Transform* /*charaTransform*/, float /*charaSize*/) {
  _isPickedUp = true;
  const GeneralData& general = General();
  if (!general.ItemJumpEnabled) {
    CompletePickUp();
    return;
  }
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
