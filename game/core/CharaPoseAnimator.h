// CharaPoseAnimator: poses the character's body from its animation state machine, which holds no
// clips: every late update it reads the base layer's state and time and the pushing layer's weight,
// and turns the body, head, arm and leg pivots by the procedural pose (CharaPose.h) on top of the
// rest rotations they had at start. A state switch blends from the pose shown over a short time.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/CharaPose.h"

class CharaPoseAnimator : public engine::Component {
 public:
  // The pose applied by the last late update (rest pose before the first).
  const CharaPose& CurrentPose() const { return _pose; }
  engine::Animator* Anim() const { return _animator.Get(); }

  // For characters built in code (tests, tools); call before the component starts.
  struct Parts {
    engine::Animator* animator = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* armL = nullptr;
    engine::Transform* armR = nullptr;
    engine::Transform* legL = nullptr;
    engine::Transform* legR = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetTiming(const CharaPoseTiming& timing) { _timing = timing; }
  void SetTransitionSeconds(float seconds) { _transitionSeconds = seconds; }

  // Takes the state machine (the editor-set one, else the one on this object) and the rest pose.
  void Start() override;
  void LateUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("_animator", &CharaPoseAnimator::_animator);
    d.Field("_body", &CharaPoseAnimator::_body);
    d.Field("_head", &CharaPoseAnimator::_head);
    d.Field("_armL", &CharaPoseAnimator::_armL);
    d.Field("_armR", &CharaPoseAnimator::_armR);
    d.Field("_legL", &CharaPoseAnimator::_legL);
    d.Field("_legR", &CharaPoseAnimator::_legR);
    d.Field("_strideSeconds", &CharaPoseAnimator::_strideSeconds);
    d.Field("_transitionSeconds", &CharaPoseAnimator::_transitionSeconds);
  }

 private:
  struct Rest {
    glm::quat body{1, 0, 0, 0}, head{1, 0, 0, 0}, armL{1, 0, 0, 0}, armR{1, 0, 0, 0}, legL{1, 0, 0, 0},
        legR{1, 0, 0, 0};
    glm::vec3 bodyPosition{0.0f};
  };
  // What Apply last gave one limb, so that a limb whose angles hold still (most of them, most
  // frames) is not turned again to the rotation it already has.
  struct Applied {
    glm::vec3 degrees{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    bool valid = false;
  };
  CharaPose TargetPose();
  void Apply(const CharaPose& pose);
  static void Turn(engine::Transform* t, const glm::quat& rest, const glm::vec3& degrees, Applied& applied);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Transform> _body;
  engine::Ref<engine::Transform> _head;
  engine::Ref<engine::Transform> _armL;
  engine::Ref<engine::Transform> _armR;
  engine::Ref<engine::Transform> _legL;
  engine::Ref<engine::Transform> _legR;
  float _strideSeconds = -1.0f;  // below 0: the timing's default
  float _transitionSeconds = 0.15f;

  CharaPoseTiming _timing;
  Rest _rest;
  Applied _applied[6];  // body, head, arms, legs as Apply turns them
  CharaPose _pose;
  CharaPose _fromPose;
  std::string _shownState;
  float _transitionElapsed = 0.0f;
  float _pushWeight = 0.0f;  // eased towards the pushing layer's weight
  bool _started = false;
};
