// One finger on the screen as the input service reports it for the current frame. Positions are
// in screen pixels with the origin at the lower-left corner and y up (the UI uses the same space).
#pragma once

#include <glm/glm.hpp>

namespace engine {

// The numbers are the usual platform phase numbers (0 down this frame ... 4 cancelled).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Finger id the mouse's left button uses when it is reported among the pointers.
constexpr int kMouseFingerId = -1;

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
