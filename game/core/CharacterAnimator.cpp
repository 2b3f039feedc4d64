// CharacterAnimator: forwards to the state machine found on creation; see CharacterAnimator.h.
#include "game/core/CharacterAnimator.h"

// Until this has run, the calls below do nothing. An animator added to the object later is not
// picked up.
void CharacterAnimator::Awake() { _animator = GetComponentInChildren<engine::Animator>(); }

void CharacterAnimator::Play(std::string_view state) {
  if (auto* a = _animator.Get()) a->Play(state);
}

// `time` is normalised but whole, so only full cycles can be asked for: 0 is the start of the
// animation, and passing 0.5 would truncate to 0.
void CharacterAnimator::Play(std::string_view state, int layer, int time) {
  if (auto* a = _animator.Get()) a->Play(state, layer, static_cast<float>(time));
}

void CharacterAnimator::CrossFade(std::string_view state, float duration) {
  if (auto* a = _animator.Get()) a->CrossFade(state, duration);
}

void CharacterAnimator::SetFloat(std::string_view paramName, float value) {
  if (auto* a = _animator.Get()) a->SetFloat(paramName, value);
}

void CharacterAnimator::SetTrigger(std::string_view triggerName) {
  if (auto* a = _animator.Get()) a->SetTrigger(triggerName);
}

void CharacterAnimator::SetApplyMotion(bool value) {
  if (auto* a = _animator.Get()) a->SetApplyRootMotion(value);
}
