// The edge between the input service and a platform: a backend collects what happened since the
// last frame (key, mouse and touch events, focus loss) and the current gamepad state, and hands it
// over once per frame. Backends: scripted (headless runs and tests), GLFW (desktop), html5 (web).
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace engine {

// Gamepad axes in the device's own convention (sticks: x right positive, y DOWN positive).
enum class GamepadAxis { None, LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };
constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

struct KeyEvent {
  Key key = Key::None;
  bool down = false;
};

enum class TouchEventType { Down, Move, Up, Cancel };

struct TouchEvent {
  int fingerId = 0;
  TouchEventType type = TouchEventType::Down;
  glm::vec2 position{0.0f};  // screen pixels, origin lower-left, y up
};

struct MouseButtonEvent {
  int button = 0;  // 0 left, 1 right, 2 middle
  bool down = false;
};

// Everything one frame's sampling hands to the input service.
struct InputFrame {
  std::vector<KeyEvent> keys;            // in the order they happened
  std::vector<TouchEvent> touches;       // in the order they happened
  std::vector<MouseButtonEvent> mouseButtons;
  bool mouseMoved = false;
  glm::vec2 mousePosition{0.0f};         // valid when mouseMoved
  bool gamepadConnected = false;
  std::array<float, kGamepadAxisCount> gamepadAxes{};  // indexed by GamepadAxis
  bool focusLost = false;                // window blurred, page hidden: held input is released
  // Forced axis values (scripted runs): name -> value, replacing what the settings would compute.
  std::vector<std::pair<std::string, float>> axisOverrides;

  // Empties the frame but keeps its lists' storage: a backend swaps its pending frame with the
  // one it fills, so the two frames' lists are reused from frame to frame instead of reallocated.
  void Clear() {
    keys.clear();
    touches.clear();
    mouseButtons.clear();
    mouseMoved = false;
    mousePosition = glm::vec2(0.0f);
    gamepadConnected = false;
    gamepadAxes.fill(0.0f);
    focusLost = false;
    axisOverrides.clear();
  }
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Fills `frame` (already cleared) with the events since the previous call.
  virtual void Poll(InputFrame& frame) = 0;
};

}  // namespace engine
