// SnowBallView: the snowball of a character. It scales its scale root to the ball's size with a
// 0.3 s linear tween (a new size kills the running tween where it stands and heads for the new
// one), turns its rotation root as the ball rolls, and offers the point on top of the ball. On a
// level-up it pops instead: a quick swell past the new size that settles back onto it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

class SnowBallView : public engine::Component {
 public:
  static constexpr float kScaleDuration = 0.3f;
  // The level-up pop: how far past the new size it swells, and how long the swell and the settle take.
  static constexpr float kPopOvershoot = 1.3f;
  static constexpr float kPopSwellDuration = 0.12f;
  static constexpr float kPopSettleDuration = 0.3f;

  engine::Transform* TopPoint() const { return _topPoint.Get(); }
  engine::Transform* ScaleRoot() const { return _scaleRoot.Get(); }
  engine::Transform* RotateRoot() const { return _rotateRoot.Get(); }

  void Init() {}
  void ChangeSize(float size);
  // Heads for `size` by way of the pop (replacing a running size tween where it stands).
  void Pop(float size);
  // Turns the rotation root about its own x axis by speed (degrees per second) x deltaTime.
  void Rotate(float speed, float deltaTime);
  // The running size tween (inactive when none).
  engine::TweenHandle ScaleTween() const { return _scaleTween; }

  // For snowballs built in code (tests, tools).
  void SetParts(engine::Transform* scaleRoot, engine::Transform* rotateRoot, engine::Transform* topPoint) {
    _scaleRoot = scaleRoot;
    _rotateRoot = rotateRoot;
    _topPoint = topPoint;
  }

  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("_scaleRoot", &SnowBallView::_scaleRoot);
    d.Field("_rotateRoot", &SnowBallView::_rotateRoot);
    d.Field("_topPoint", &SnowBallView::_topPoint);
  }

 private:
  engine::Ref<engine::Transform> _scaleRoot;
  engine::Ref<engine::Transform> _rotateRoot;
  engine::Ref<engine::Transform> _topPoint;
  engine::TweenHandle _scaleTween;
};
