// RoadSample::Chara: walking, ground contact and road recording.
#include "game/road/RoadSampleChara.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/core/CharaAnimName.h"
#include "game/core/TagName.h"

namespace RoadSample {

// Each physics step turns the joystick direction into a unit vector and passes it to Move, which
// picks the animation, turns, walks and, off the ground, extends the point list and redraws the
// road from all of it. The ground flag is set by the trigger callbacks and starts as true, so
// nothing is recorded until a Ground trigger has been left.
glm::vec2 Chara::NormalizeInput(const glm::vec2& raw) {
  const float length = glm::length(raw);
  return length > kInputDeadLength ? raw / length : glm::vec2(0.0f);
}

void Chara::Awake() {
  _transform = &GetTransform();
  _controller = GetComponent<engine::CharacterController>();
}

void Chara::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(TagName::Ground)) _isGround = true;
}

void Chara::OnTriggerExit(engine::Collider& other) {
  if (other.CompareTag(TagName::Ground)) _isGround = false;
}

void Chara::FixedUpdate() {
  const engine::Joystick* joystick = _joystick.Get();
  Move(NormalizeInput(joystick ? joystick->Direction() : glm::vec2(0.0f)));
}

void Chara::PlayAnim(std::string_view state) {
  if (engine::Animator* anim = _anim.Get()) anim->Play(state);
}

void Chara::Move(const glm::vec2& d) {
  // Returning here also keeps a standing character from adding repeated points.
  if (engine::IsZero(d)) {
    PlayAnim(CharaAnimName::Idle);
    return;
  }
  PlayAnim(CharaAnimName::Run);
  engine::Transform* t = _transform.Get();
  if (!t) return;
  const float dt = engine::Time::FixedDeltaTime();
  const glm::vec3 forward =
      engine::RotateTowards(t->Forward(), glm::vec3(d.x, 0.0f, d.y), _rotateSpeed * dt, 0.0f);
  t->SetForward(forward);
  // Must be read before the controller moves, as it becomes the road's starting point.
  _prevPos = t->Position();
  if (engine::CharacterController* c = _controller.Get()) c->Move(t->Forward() * _moveSpeed * dt);
  if (_isGround) return;
  // The first recorded step adds both its start and its end, giving the two points a road needs;
  // later steps add only their end, so the second step makes three.
  if (_points.size() < 2) _points.push_back(_prevPos);
  _points.push_back(t->Position());
  if (RoadMeshDrawer2* drawer = _roadMeshDrawer.Get()) drawer->Draw(_points);
}

}  // namespace RoadSample
