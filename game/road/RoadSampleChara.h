// RoadSample::Chara: a stand-alone sample walker that shows the road mesh drawer at work. It walks
// with a kinematic character mover; whenever it walks off the ground (triggers tagged "Ground") it
// records its path and has a RoadMeshDrawer2 lay a solid road along everything it has walked off
// the ground so far. The recorded points are never emptied: a later stretch continues the road.
// Each physics step it reads its on-screen joystick and plays "Idle" or "Run" on its animator.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Joystick.h"
#include "game/road/RoadMeshDrawer2.h"

namespace RoadSample {

class Chara : public engine::Component {
 public:
  // Input shorter than this counts as none; anything longer is a full-speed direction.
  static constexpr float kInputDeadLength = 0.00001f;

  // The unit direction of a raw stick deflection, or (0, 0) for a deflection of (almost) no length.
  static glm::vec2 NormalizeInput(const glm::vec2& raw);

  // One physics step of walking in direction `d` (x sideways, y forward): turn towards it by at most
  // the rotate speed, move at the move speed, and record the step when off the ground.
  void Move(const glm::vec2& d);

  bool IsGround() const { return _isGround; }
  const std::vector<glm::vec3>& Points() const { return _points; }
  float MoveSpeed() const { return _moveSpeed; }
  void SetMoveSpeed(float speed) { _moveSpeed = speed; }
  float RotateSpeed() const { return _rotateSpeed; }
  void SetRotateSpeed(float radiansPerSecond) { _rotateSpeed = radiansPerSecond; }
  RoadMeshDrawer2* GetRoadMeshDrawer() const { return _roadMeshDrawer.Get(); }
  void SetRoadMeshDrawer(RoadMeshDrawer2* drawer) { _roadMeshDrawer = drawer; }

  engine::Joystick* GetJoystick() const { return _joystick.Get(); }
  void SetJoystick(engine::Joystick* joystick) { _joystick = joystick; }
  engine::Animator* GetAnim() const { return _anim.Get(); }
  void SetAnim(engine::Animator* anim) { _anim = anim; }

  void Awake() override;
  // Every physics step: the joystick's direction, normalised, walks the character.
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("_joystick", &Chara::_joystick);
    d.Field("_anim", &Chara::_anim);
    d.Field("_moveSpeed", &Chara::_moveSpeed);
    d.Field("_rotateSpeed", &Chara::_rotateSpeed);
    d.Field("_roadMeshDrawer", &Chara::_roadMeshDrawer);
  }

 private:
  void PlayAnim(std::string_view state);

  engine::Ref<engine::Joystick> _joystick;
  engine::Ref<engine::Animator> _anim;
  float _moveSpeed = 5.0f;
  float _rotateSpeed = 200.0f;
  engine::Ref<RoadMeshDrawer2> _roadMeshDrawer;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::CharacterController> _controller;
  bool _isGround = true;
  glm::vec3 _prevPos{0.0f};
  std::vector<glm::vec3> _points;
};

}  // namespace RoadSample
