// CharaPoseAnimator: applies the procedural pose of the animator's states to the limb pivots;
// see CharaPoseAnimator.h.
#include "game/core/CharaPoseAnimator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "game/core/CharaAnimName.h"

namespace {

glm::quat RestOf(engine::Transform* t) { return t ? t->LocalRotation() : glm::quat(1, 0, 0, 0); }

}  // namespace

void CharaPoseAnimator::SetParts(const Parts& parts) {
  _animator = parts.animator;
  _body = parts.body;
  _head = parts.head;
  _armL = parts.armL;
  _armR = parts.armR;
  _legL = parts.legL;
  _legR = parts.legR;
}

// Captures the rest pose from the limbs as they stand now, so the parts must be set and unposed by
// this point.
void CharaPoseAnimator::Start() {
  if (!_animator) _animator = GetComponent<engine::Animator>();
  // A positive value replaces the stride even if SetTiming gave one; the default of -1 leaves it
  // alone.
  if (_strideSeconds > 0.0f) _timing.StrideSeconds = _strideSeconds;
  _rest.body = RestOf(_body.Get());
  _rest.head = RestOf(_head.Get());
  _rest.armL = RestOf(_armL.Get());
  _rest.armR = RestOf(_armR.Get());
  _rest.legL = RestOf(_legL.Get());
  _rest.legR = RestOf(_legR.Get());
  if (engine::Transform* body = _body.Get()) _rest.bodyPosition = body->LocalPosition();
  for (Applied& a : _applied) a.valid = false;
  _started = true;
}

CharaPose CharaPoseAnimator::TargetPose() {
  engine::Animator* anim = _animator.Get();
  if (!anim) return {};
  const float time = anim->StateTime(0);
  CharaPose pose = BaseStatePose(anim->CurrentState(0), time, _timing);

  // Only a layer above the base layer counts as pushing, and only while it is in the push state;
  // otherwise the arms ease back to 0.
  const int pushLayer = anim->FindLayerOf(CharaAnimName::Push);
  const bool pushing = pushLayer > 0 && anim->CurrentState(pushLayer) == CharaAnimName::Push;
  const float wanted = pushing ? anim->GetLayerWeight(pushLayer) : 0.0f;
  const float step = _transitionSeconds > 0.0f ? engine::Time::DeltaTime() / _transitionSeconds : 1.0f;
  // Moves linearly and stops at the wanted weight. With 0.15 s and a 0.03 s frame the step is 0.2,
  // so 0 to 1 takes five frames.
  _pushWeight = wanted > _pushWeight ? std::min(wanted, _pushWeight + step) : std::max(wanted, _pushWeight - step);
  return WithPushArms(pose, _pushWeight, time, _timing);
}

void CharaPoseAnimator::LateUpdate() {
  if (!_started) return;
  engine::Animator* anim = _animator.Get();
  // Without an animator the shown name is compared with itself, so no new blend starts.
  const std::string& state = anim ? anim->CurrentState(0) : _shownState;
  if (state != _shownState) {
    _shownState = state;
    // _pose still holds the last applied pose, even one halfway through a blend, so an interrupted
    // switch continues without a jump.
    _fromPose = _pose;
    _transitionElapsed = 0.0f;
  } else {
    _transitionElapsed += engine::Time::DeltaTime();
  }
  // Call this once per update, since each call advances _pushWeight.
  const CharaPose target = TargetPose();
  if (_transitionSeconds > 0.0f && _transitionElapsed < _transitionSeconds) {
    const float x = _transitionElapsed / _transitionSeconds;
    // Eases in and out: a quarter of the way through the time, the mix is about 0.16.
    _pose = CharaPose::Lerp(_fromPose, target, x * x * (3.0f - 2.0f * x));
  } else {
    _pose = target;
  }
  Apply(_pose);
}

void CharaPoseAnimator::Turn(engine::Transform* t, const glm::quat& rest, const glm::vec3& degrees, Applied& applied) {
  if (!t) return;
  // The same angles on a limb still at the rotation they gave it would set that rotation again.
  if (applied.valid && applied.degrees == degrees && t->LocalRotation() == applied.rotation) return;
  // Turns from the rest rotation, not the current one, so angles don't add up over frames.
  t->SetLocalRotation(rest * engine::EulerToQuat(degrees));
  // Stores the rotation read back from the transform, so the exact comparison above can match next
  // time.
  applied = {degrees, t->LocalRotation(), true};
}

void CharaPoseAnimator::Apply(const CharaPose& pose) {
  Turn(_body.Get(), _rest.body, pose.Body, _applied[0]);
  Turn(_head.Get(), _rest.head, pose.Head, _applied[1]);
  Turn(_armL.Get(), _rest.armL, pose.ArmL, _applied[2]);
  Turn(_armR.Get(), _rest.armR, pose.ArmR, _applied[3]);
  Turn(_legL.Get(), _rest.legL, pose.LegL, _applied[4]);
  Turn(_legR.Get(), _rest.legR, pose.LegR, _applied[5]);
  if (engine::Transform* body = _body.Get()) {
    const glm::vec3 place = _rest.bodyPosition + glm::vec3(0, pose.Lift, 0);
    if (body->LocalPosition() != place) body->SetLocalPosition(place);
  }
}
