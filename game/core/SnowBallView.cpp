// SnowBallView: size tween and rolling of the snowball; see SnowBallView.h.
#include "game/core/SnowBallView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Euler.h"
#include "engine/tween/Tweens.h"

void SnowBallView::ChangeSize(float size) {
  if (_scaleTween.IsActive()) _scaleTween.Kill(false);  // stops where it stands, no completion
  // Cleared before the root check, so ScaleTween() holds no killed tween when there is no scale
  // root.
  _scaleTween = engine::TweenHandle();
  engine::Transform* root = _scaleRoot.Get();
  if (!root) return;
  _scaleTween = engine::DoScale(*root, size, kScaleDuration);
  _scaleTween.SetEase(engine::Ease::Linear);
}

void SnowBallView::Pop(float size) {
  if (_scaleTween.IsActive()) _scaleTween.Kill(false);
  _scaleTween = engine::TweenHandle();
  engine::Transform* root = _scaleRoot.Get();
  if (!root) return;
  _scaleTween = engine::CreateSequence();
  // For size 2 the ball swells to 2.6 in 0.12 s, then returns to 2 in 0.3 s; OutBack runs past its
  // target, so it dips slightly below 2 before resting.
  _scaleTween.Append(engine::DoScale(*root, size * kPopOvershoot, kPopSwellDuration).SetEase(engine::Ease::OutQuad))
      .Append(engine::DoScale(*root, size, kPopSettleDuration).SetEase(engine::Ease::OutBack));
}

void SnowBallView::Rotate(float speed, float deltaTime) {
  engine::Transform* root = _rotateRoot.Get();
  if (!root) return;
  const glm::quat turn = engine::EulerToQuat(glm::vec3(speed * deltaTime, 0.0f, 0.0f));
  // Multiplying on the right turns the root in its own frame; the reverse order would turn it
  // about the parent's x axis.
  root->SetLocalRotation(root->LocalRotation() * turn);
}

void SnowBallView::OnDestroy() {
  if (_scaleTween.IsActive()) _scaleTween.Kill(false);
}
