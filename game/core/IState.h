// IState: one behaviour state of a character. The character's view-model keeps one object per
// state and forwards its events to the active one: the input direction every physics step, a tick
// every frame, and the trigger contacts of the character's collider.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Collider;
}

class IState {
 public:
  virtual ~IState() = default;

  // The state became active (after the previous one's OnEnd).
  virtual void OnStart() = 0;
  // The state stopped being active (the next one is already current).
  virtual void OnEnd() = 0;
  // Every physics step: `dir` is the input direction (x sideways, y forward along the run).
  virtual void OnUpdate(glm::vec2 dir) = 0;
  // Every frame, after the frame's physics steps.
  virtual void OnFrameUpdate() = 0;
  // Another collider entered / left the character's trigger.
  virtual void OnEnter(engine::Collider& c) = 0;
  virtual void OnExit(engine::Collider& c) = 0;
};
