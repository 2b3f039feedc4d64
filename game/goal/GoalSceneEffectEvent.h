// GoalSceneEffectEvent: a request for a water effect at a world position, published on the
// process-wide message broker by the goal run and answered by the scene's WaterEffectManager.
// Immutable: type and position are fixed by the constructor.
#pragma once

#include <glm/glm.hpp>

#include "game/core/StageObjectTypes.h"  // GoalEffectType: WaterFall, WaterBubble

class GoalSceneEffectEvent {
 public:
  GoalSceneEffectEvent(GoalEffectType type, const glm::vec3& pos) : _type(type), _pos(pos) {}

  GoalEffectType Type() const { return _type; }
  glm::vec3 Pos() const { return _pos; }

 private:
  GoalEffectType _type;
  glm::vec3 _pos;
};
