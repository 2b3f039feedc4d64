// Desktop input from a GLFW window: keys, mouse (its left button also acts as a finger for the
// on-screen joystick), window focus, and the first connected gamepad. The window is handed in by
// the front end; previously installed callbacks keep being called.
#pragma once

#include <memory>

#include "engine/input/InputBackend.h"

struct GLFWwindow;

namespace engine {

class GlfwInputBackend : public InputBackend {
 public:
  explicit GlfwInputBackend(GLFWwindow* window);
  ~GlfwInputBackend() override;
  GlfwInputBackend(const GlfwInputBackend&) = delete;
  GlfwInputBackend& operator=(const GlfwInputBackend&) = delete;

  void Poll(InputFrame& frame) override;

  // Callback entry points (public for the C callbacks only).
  void OnKey(int key, int action);
  void OnMouseButton(int button, int action);
  void OnCursor(double x, double y);
  void OnFocus(bool focused);

 private:
  glm::vec2 ToPixels(double x, double y) const;

  GLFWwindow* _window;
  InputFrame _pending;
};

}  // namespace engine
