// DesktopWindow: a GLFW window with an OpenGL ES 3.0 context made through EGL (the same GL the
// browser's WebGL 2 offers), portrait 540 x 960 by default and resizable. It can also stay hidden
// for rendering screenshots under a virtual display (Xvfb). Creation failures come back as errors
// naming what could not be made.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Result.h"

struct GLFWwindow;

namespace engine {

struct WindowOptions {
  int width = 540;  // screen coordinates (the framebuffer may be larger on high-density screens)
  int height = 960;
  std::string title = "snowroll";
  bool visible = true;
  bool resizable = true;
  bool vsync = true;
};

class DesktopWindow {
 public:
  static Result<std::unique_ptr<DesktopWindow>> Create(const WindowOptions& options);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  GLFWwindow* Handle() const { return _window; }
  void MakeCurrent();
  void PollEvents();
  void SwapBuffers();
  bool ShouldClose() const;
  void RequestClose();
  bool Iconified() const;

  glm::ivec2 FramebufferSize() const;  // pixels
  glm::ivec2 WindowSize() const;       // screen coordinates
  float ContentScale() const;          // framebuffer pixels per screen coordinate
  double Time() const;                 // seconds since the window system started

 private:
  DesktopWindow() = default;
  GLFWwindow* _window = nullptr;
};

}  // namespace engine
