// Crossing a bridge: placement on the start point, walking along Z while the deck is built ahead,
// the end trigger and the step back off the start.
#include "game/core/states/BridgeState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/core/CharaAnimName.h"
#include "game/core/TagName.h"
#include "game/stage/BridgeGimmick.h"
#include "game/stage/SnowBridgeGimmick.h"

void BridgeState::OnStart() {
  _gimmick = _model ? dynamic_cast<BridgeGimmick*>(_model->CurrentGimmick()) : nullptr;
  BridgeGimmick* bridge = _gimmick.Get();
  engine::Transform* t = _transform.Get();
  if (!bridge || !t) return;
  if (auto* snow = dynamic_cast<SnowBridgeGimmick*>(bridge)) snow->SetBuilder(_model);
  if (engine::Transform* start = bridge->StartTransform()) {
    const glm::vec3 startPos = start->Position();
    t->SetPosition({startPos.x, t->Position().y, startPos.z});
  }
}

void BridgeState::OnUpdate(glm::vec2 dir) {
  Animate(dir);
  Move(dir);
}

void BridgeState::Animate(glm::vec2 dir) {
  if (CharaView* view = _view.Get()) view->Play(engine::IsZero(dir) ? CharaAnimName::Idle : CharaAnimName::Run, false, false);
}

void BridgeState::Move(glm::vec2 dir) {
  if (engine::IsZero(dir)) return;
  engine::Transform* t = _transform.Get();
  if (!t) return;
  const float s = dir.y >= 0.0f ? 1.0f : -1.0f;
  const float fromZ = t->Position().z;
  MoveBy(glm::vec3(0.0f, 0.0f, s * _moveSpeed * engine::Time::FixedDeltaTime()));
  if (BridgeGimmick* bridge = _gimmick.Get(); bridge && s > 0.0f) {
    glm::vec3 pos = t->Position();
    bridge->UpdateRoadLength(pos.z + kDeckLead);
    // Short of an unbuilt end the character stops (never pushed back: it may stand where it is).
    const float limit = bridge->WalkableEndZ() - kDeckLead;
    if (pos.z > limit) {
      pos.z = std::max(fromZ, limit);
      t->SetPosition(pos);
    }
  }
  t->SetRotation(engine::EulerToQuat({0.0f, s > 0.0f ? 0.0f : 180.0f, 0.0f}));
  CheckReturn();
}

void BridgeState::CheckReturn() {
  BridgeGimmick* bridge = _gimmick.Get();
  engine::Transform* t = _transform.Get();
  if (!bridge || !t || !_model) return;
  // With the start at z 10, the character stays on the bridge at 9.9 and returns to Normal at 9.8.
  if (t->Position().z < bridge->StartPosZ() - kReturnMargin) _model->SetState(CharaStateType::Normal);
}

void BridgeState::OnEnter(engine::Collider& c) {
  if (!c.CompareTag(TagName::GimmickEnd)) return;
  BridgeGimmick* bridge = _gimmick.Get();
  if (bridge) {
    bridge->Complete();
    if (engine::GameObject* wall = bridge->EndWall()) wall->SetActive(true);
    if (bridge->HasAfterGimmick()) return;
  }
  // Without a bridge there is no after-gimmick to wait for: the crossing still ends here.
  EnterNextField();
}
