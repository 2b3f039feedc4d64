// CharaView: animation, circus placement, snowball/trail sizing and the damage blink; see CharaView.h.
#include "game/core/CharaView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/core/CharaAnimName.h"
#include "game/core/CharaService.h"
#include "game/core/Parameter.h"

void CharaView::Init(int /*charaId*/) {
  _t = &GetTransform();
  // Taken in local space, so the body returns to its place relative to its parent wherever that
  // has moved. Init has to run while the body and the trail still have their authored place and
  // width.
  _defaultPos = _t->LocalPosition();
  const CharaParamDTO* row = CharaService::I().GetParam(0);
  // The trail width is divided by this size: a missing or non-positive one counts as 1.
  _defaultSnowBallSize = row && row->SnowBallScale > 0.0f ? row->SnowBallScale : 1.0f;
  if (engine::TrailRenderer* trail = _trailRenderer.Get()) _defaultTrailScaleX = trail->GetTransform().LocalScale().x;
}

void CharaView::Play(std::string_view stateName, bool hasSnowBall, bool isCircus) {
  // Placement comes before the animator check, so a body without an animator is still moved.
  SetCircusPos(isCircus);
  engine::Animator* anim = _anim.Get();
  if (!anim) return;
  // Running with a ball plays two states: Push, shown through its layer at full weight, and then
  // Run itself. Every other combination sets that layer's weight to 0, which hides a pose left
  // from before.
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
    // Without a ball or a top point the body stays where it is.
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
  // Scaled from the recorded width, not the current one, so repeated calls do not build up. With a
  // recorded width of 0.5 and a default size of 2, size 3 gives 0.5 * (3 / 2) = 0.75.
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

void CharaView::Damage() {
  // Puts the body's own materials back first. If a blink were still showing, ShowDamage(true)
  // below would return early and leave the previous clone on the renderers.
  ShowDamage(false);
  _blinkTotal = 0.0f;
  const Parameter* parameter = Parameter::I();
  const GeneralData* general = parameter ? parameter->General() : nullptr;
  if (!general || !general->DamageMaterial || general->DamageBlinkCount <= 0 || !(general->DamageBlinkDuration > 0.0f))
    return;
  // The body's own copy, so the alpha of the shared asset is never touched.
  _damageMaterial = general->DamageMaterial->Clone();
  glm::vec4 color = _damageMaterial->Color();
  color.a = general->DamageBlinkAlpha;
  _damageMaterial->SetColor(color);
  _damageMaterial->SetTransparent(color.a < 1.0f);
  _blinkDuration = general->DamageBlinkDuration;
  // One blink is an on half and an off half: a duration of 0.1 and a count of 3 give 2 * 0.1 * 3 =
  // 0.6 seconds.
  _blinkTotal = 2.0f * _blinkDuration * static_cast<float>(general->DamageBlinkCount);
  _blinkElapsed = 0.0f;
  ShowDamage(true);
}

void CharaView::Update() {
  if (_blinkTotal <= 0.0f) return;
  _blinkElapsed += engine::Time::DeltaTime();
  // Tested before the phase, because at exactly the total the phase would wrap to 0 and show the
  // damage again.
  if (_blinkElapsed >= _blinkTotal) {
    _blinkTotal = 0.0f;
    ShowDamage(false);
    return;
  }
  // On for the first half of every blink period, off for the second.
  const float phase = std::fmod(_blinkElapsed, 2.0f * _blinkDuration);
  // With a duration of 0.1, an elapsed 0.25 has phase 0.05 and is on, while 0.35 has phase 0.15
  // and is off. Frames that change nothing return early in ShowDamage.
  ShowDamage(phase < _blinkDuration);
}

void CharaView::ShowDamage(bool on) {
  if (on == _damageShown) return;
  _damageShown = on;
  if (on) {
    _damageParts.clear();
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>()) {
      // The renderers and their materials are collected anew at each switch to on, and saved
      // before being replaced below.
      _damageParts.push_back({engine::Ref<engine::MeshRenderer>(renderer), renderer->SharedMaterials()});
      // Every material slot gets the same clone, with at least one slot even for a renderer that
      // has none.
      std::vector<std::shared_ptr<engine::Material>> damage(std::max<size_t>(1, renderer->SharedMaterials().size()),
                                                            _damageMaterial);
      renderer->SetSharedMaterials(std::move(damage));
    }
    return;
  }
  // A renderer destroyed during the blink gives a null Ref and is skipped.
  for (BodyPart& part : _damageParts)
    if (engine::MeshRenderer* renderer = part.renderer.Get()) renderer->SetSharedMaterials(part.materials);
  _damageParts.clear();
}
