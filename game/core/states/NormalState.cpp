// Running on a field: turning, moving within the field's rectangle, the move score, block pickup
// and the step onto a bridge.
#include "game/core/states/NormalState.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/core/CharaAnimName.h"
#include "game/core/Parameter.h"
#include "game/core/TagName.h"
#include "game/stage/BaseGimmick.h"
#include "game/stage/Field.h"
#include "game/stage/FieldBlock.h"

// Restarting from the current position keeps any movement made before this call out of the next
// score count.
void NormalState::OnStart() {
  _elaspDistance = 0.0f;
  if (engine::Transform* t = _transform.Get()) _prevPos = t->Position();
}

void NormalState::OnUpdate(glm::vec2 dir) { Move(dir); }

void NormalState::OnFrameUpdate() {}

// The order matters: the run moves the transform first, the clamp then corrects that position, and
// the bridge check and score count both work from the corrected one. Zero input leaves before any
// of this, so standing still only plays the idle animation.
void NormalState::Move(glm::vec2 dir) {
  CharaView* view = _view.Get();
  if (engine::IsZero(dir)) {
    if (view) view->Play(CharaAnimName::Idle, false, false);
    return;
  }
  if (view) view->Play(CharaAnimName::Run, true, false);

  engine::Transform* t = _transform.Get();
  if (!t || !_model) return;
  const float step = engine::Time::FixedDeltaTime();

  TurnAndRun(dir, step);

  if (const Field* field = _model->CurrentField()) {
    glm::vec3 pos = t->Position();
    if (pos.x < field->MinX()) {
      pos.x = field->MinX();
    } else if (pos.x > field->MaxX()) {
      pos.x = field->MaxX();
    }
    pos.y = field->GetTransform().Position().y;
    if (pos.z < field->MinZ()) {
      pos.z = field->MinZ();
    } else if (pos.z > field->MaxZ()) {
      pos.z = field->MaxZ();
    }
    t->SetPosition(pos);
    // Once the state has switched to the bridge, this step neither rolls the ball nor counts
    // distance.
    if (ReturnToBridge(*field, pos.z)) return;
  }

  if (view) view->RotateSnowBall(kSnowBallRollSpeed, step);
  CountElaspDistance();
}

// Compares the clamped z with the start point, which must itself lie between the field's origin
// and its far edge. With the field at z 0, MaxZ 20 and a start at 18, z 17.9 stays on the field
// and z 18 switches; a start at 21 never does.
bool NormalState::ReturnToBridge(const Field& field, float z) {
  BaseGimmick* gimmick = _model->CurrentGimmick();
  if (!gimmick || gimmick->GimmickType() != GimmickType::Bridge || gimmick->IsComplete()) return false;
  if (gimmick->CharaId() != _model->CharaId()) return false;
  const float fieldZ = field.GetTransform().Position().z;
  const float startZ = gimmick->StartPosZ();
  if (startZ < fieldZ || startZ > field.MaxZ() || z < startZ) return false;
  _model->SetState(CharaStateType::Bridge);
  return true;
}

// Distance is measured between clamped positions, so pushing straight against an edge earns
// nothing.
void NormalState::CountElaspDistance() {
  engine::Transform* t = _transform.Get();
  if (!t || !_model) return;
  const glm::vec3 pos = t->Position();
  _elaspDistance += glm::distance(pos, _prevPos);
  _prevPos = pos;
  if (_elaspDistance >= _model->MoveScoreDistance()) {
    _model->AddScore(_model->MoveScore());
    // The excess is dropped, not carried over: with a threshold of 5, a total of 5.2 gives one
    // award and restarts at 0.
    _elaspDistance = 0.0f;
  }
}

void NormalState::OnEnter(engine::Collider& c) {
  if (c.CompareTag(TagName::Block)) {
    PickBlock(c.GetGameObject().GetComponent<FieldBlock>());
  } else if (c.CompareTag(TagName::GimmickStart)) {
    // The gimmick component sits on the trigger's parent; without a parent, EnterGimmick gets null
    // and ignores it.
    engine::Transform* parent = c.GetTransform().Parent();
    EnterGimmick(parent ? parent->GetGameObject().GetComponent<BaseGimmick>() : nullptr);
  }
}

void NormalState::PickBlock(FieldBlock* block) {
  if (!block || block->IsPickedUp() || !_model) return;
  // An equal level is enough: a level 3 character takes a level 3 block but not a level 4 one.
  if (block->Level() > _model->Level().Value()) return;
  if (block->CharaId() != _model->CharaId()) return;

  // No score table picks the block up for nothing rather than reading past an empty list.
  float score = 0.0f;
  const GeneralData* general = Parameter::I() ? Parameter::I()->General() : nullptr;
  if (general && !general->ItemScores.empty()) {
    const int last = static_cast<int>(general->ItemScores.size()) - 1;
    // Levels outside the table use its nearest end: with three scores, level 5 reads index 2 and
    // level -1 reads index 0.
    score = general->ItemScores[static_cast<size_t>(std::clamp(block->Level(), 0, last))];
  }
  _model->AddScore(score);
  _model->CountPickedBlock();
  block->PickUpBlock(_transform.Get(), _model->SnowBallScale().Value());
}

void NormalState::EnterGimmick(BaseGimmick* gimmick) {
  if (!gimmick || !_model) return;
  if (gimmick->CharaId() != _model->CharaId()) return;
  // Recorded for other gimmick types too, and before the state change; ReturnToBridge later reads
  // it back from the model.
  _model->SetCurrentGimmick(gimmick);
  if (gimmick->GimmickType() == GimmickType::Bridge) _model->SetState(CharaStateType::Bridge);
}
