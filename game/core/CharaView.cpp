// CharaView: animation, circus placement and snowball/trail sizing; see CharaView.h.
#include "game/core/CharaView.h"

#include "game/core/CharaAnimName.h"
#include "game/core/CharaService.h"

void CharaView::Init(int /*charaId*/) {
  _t = &GetTransform();
  _defaultPos = _t->LocalPosition();
  const CharaParamDTO* row = CharaService::I().GetParam(0);
  // The trail width is divided by this size: a missing or non-positive one counts as 1.
  _defaultSnowBallSize = row && row->SnowBallScale > 0.0f ? row->SnowBallScale : 1.0f;
  if (engine::TrailRenderer* trail = _trailRenderer.Get()) _defaultTrailScaleX = trail->GetTransform().LocalScale().x;
}

void CharaView::Play(std::string_view stateName, bool hasSnowBall, bool isCircus) {
  SetCircusPos(isCircus);
  engine::Animator* anim = _anim.Get();
  if (!anim) return;
  if (hasSnowBall && stateName == CharaAnimName::Run) {
    anim->SetLayerWeight(kPushLayer, 1.0f);
    anim->Play(CharaAnimName::Push);
  } else {
    anim->SetLayerWeight(kPushLayer, 0.0f);
  }
  anim->Play(stateName);
}

void CharaView::SetCircusPos(bool isCircus) {
  engine::Transform* t = _t.Get();
  if (!t) return;
  if (isCircus) {
    SnowBallView* ball = _snowBall.Get();
    if (engine::Transform* top = ball ? ball->TopPoint() : nullptr) t->SetPosition(top->Position());
  } else {
    t->SetLocalPosition(_defaultPos);
  }
}

void CharaView::ChangeSnowBallSize(float size) {
  SnowBallView* ball = _snowBall.Get();
  if (ball) ball->ChangeSize(size);
  engine::TrailRenderer* trail = _trailRenderer.Get();
  if (!trail) return;
  engine::Transform& tt = trail->GetTransform();
  glm::vec3 scale = tt.LocalScale();
  scale.x = _defaultTrailScaleX * (size / _defaultSnowBallSize);
  tt.SetLocalScale(scale);
  // The top point's depth as it is now, before the size tween has moved it.
  if (engine::Transform* top = ball ? ball->TopPoint() : nullptr) {
    const glm::vec3 p = tt.Position();
    tt.SetPosition(glm::vec3(p.x, p.y, top->Position().z));
  }
}

void CharaView::RotateSnowBall(float speed, float deltaTime) {
  if (SnowBallView* ball = _snowBall.Get()) ball->Rotate(speed, deltaTime);
}
