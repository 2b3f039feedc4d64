// IInput: one input source of a player (joystick, controller axes, replayed recording). It yields
// the steering direction: a unit vector (x sideways, right positive; y forward along the run) or
// (0, 0) — only the direction is passed on, never how far a stick is pushed.
#pragma once

#include <glm/glm.hpp>

class IInput {
 public:
  virtual ~IInput() = default;
  virtual glm::vec2 GetInput() = 0;
};
