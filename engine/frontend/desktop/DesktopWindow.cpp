// DesktopWindow: GLFW set-up for an EGL / OpenGL ES 3.0 context.
#include "engine/frontend/desktop/DesktopWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::string& LastGlfwError() {
  static std::string error;
  return error;
}

void OnGlfwError(int code, const char* description) {
  LastGlfwError() = std::string(description ? description : "unknown") + " (" + std::to_string(code) + ")";
}

// The window system is started with the first window and kept for the rest of the process: closing
// it (glfwTerminate) unloads the system GL driver, whose internal allocations are then lost for good,
// about 7 KB per start/stop cycle, and that shows as leaks in every sanitizer run that opens a window.
// Restarting it for each window would also pay the driver's start-up again. The process exit closes
// the display connection.

}  // namespace

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::Create(const WindowOptions& options) {
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit())  // returns at once once started
    return MakeError("window: cannot start the window system (is there a display? try xvfb-run): " +
                     LastGlfwError());
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_SAMPLES, 4);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  if (!window) {
    // Some drivers refuse multisampling: try once more without it.
    glfwWindowHint(GLFW_SAMPLES, 0);
    window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  }
  if (!window) {
    const std::string why = LastGlfwError();
    return MakeError("window: cannot create a " + std::to_string(options.width) + "x" +
                     std::to_string(options.height) + " window with an OpenGL ES 3.0 context: " + why);
  }
  auto out = std::unique_ptr<DesktopWindow>(new DesktopWindow());
  out->_window = window;
  glfwMakeContextCurrent(window);
  glfwSwapInterval(options.vsync ? 1 : 0);
  return out;
}

DesktopWindow::~DesktopWindow() {
  if (!_window) return;
  glfwDestroyWindow(_window);
}

void DesktopWindow::MakeCurrent() { glfwMakeContextCurrent(_window); }
void DesktopWindow::PollEvents() { glfwPollEvents(); }
void DesktopWindow::SwapBuffers() { glfwSwapBuffers(_window); }
bool DesktopWindow::ShouldClose() const { return glfwWindowShouldClose(_window) != 0; }
void DesktopWindow::RequestClose() { glfwSetWindowShouldClose(_window, GLFW_TRUE); }
bool DesktopWindow::Iconified() const { return glfwGetWindowAttrib(_window, GLFW_ICONIFIED) != 0; }
double DesktopWindow::Time() const { return glfwGetTime(); }

glm::ivec2 DesktopWindow::FramebufferSize() const {
  int w = 0, h = 0;
  glfwGetFramebufferSize(_window, &w, &h);
  return {w, h};
}

glm::ivec2 DesktopWindow::WindowSize() const {
  int w = 0, h = 0;
  glfwGetWindowSize(_window, &w, &h);
  return {w, h};
}

float DesktopWindow::ContentScale() const {
  const glm::ivec2 fb = FramebufferSize(), win = WindowSize();
  return win.x > 0 ? static_cast<float>(fb.x) / static_cast<float>(win.x) : 1.0f;
}

}  // namespace engine
