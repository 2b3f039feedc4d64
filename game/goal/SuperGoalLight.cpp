// SuperGoalLight: the ping-pong sequence of two local rotations, tied to the light's life.
#include "game/goal/SuperGoalLight.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void SuperGoalLight::Start() {
  engine::Transform& t = GetTransform();
  const glm::vec3 e = t.LocalEulerAngles();
  _swing = engine::CreateSequence();
  _swing.Append(engine::DoLocalRotate(t, glm::vec3(e.x, e.y, 30.0f), 1.0f).SetEase(engine::Ease::InOutSine))
      .Append(engine::DoLocalRotate(t, glm::vec3(e.x, e.y, -30.0f), 1.0f).SetEase(engine::Ease::InOutSine))
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetLink(GetGameObject());
}
