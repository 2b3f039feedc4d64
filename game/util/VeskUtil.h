// VeskUtil: reading the primary touch (or, in mouse mode, the mouse's left button as the touch) and
// invoking optional callbacks safely. Mouse mode stands in for running inside an editor on a
// desktop: off by default, so touches are read as on a device.
#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class UiEvent;
}  // namespace engine

class VeskUtil {
 public:
  // 0..4 are the platform's touch phase numbers; NONE is 99, never 0.
  enum class TouchInfo { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4, NONE = 99 };

  // The last touch position read on a device (z stays 0); zero at start.
  static glm::vec3 TouchPosition;

  static void SetMouseMode(bool useMouse) { _mouseMode = useMouse; }
  static bool MouseMode() { return _mouseMode; }

  // Mouse mode: button 0 down this frame BEGAN, held MOVED, released this frame ENDED, else NONE.
  // Device: NONE without a finger, else the first touch's phase.
  static TouchInfo GetTouch();
  // Screen pixels (lower-left origin), z 0; zero while nothing touches. On a device the position
  // is also kept in TouchPosition, which keeps the last touched point after the finger is lifted.
  static glm::vec3 GetTouchPosition();
  // GetTouchPosition() through the camera's screen-to-world mapping at depth 0.
  static glm::vec3 GetTouchWorldPosition(const engine::Camera& camera);
  // The world point `screen.z` in front of the camera under the screen point (x, y) in pixels.
  static glm::vec3 ScreenToWorldPoint(const engine::Camera& camera, const glm::vec3& screen);

  // Invoke the callback with the given values when it is set; otherwise do nothing.
  static void SafeCall(const std::function<void()>& Event) {
    if (Event) Event();
  }
  static void SafeCall(const engine::UiEvent* Event);
  template <class T>
  static void SafeCall(const std::function<void(T)>& Event, T value) {
    if (Event) Event(std::move(value));
  }
  template <class T1, class T2>
  static void SafeCall(const std::function<void(T1, T2)>& Event, T1 Value1, T2 Value2) {
    if (Event) Event(std::move(Value1), std::move(Value2));
  }

 private:
  static inline bool _mouseMode = false;
};
