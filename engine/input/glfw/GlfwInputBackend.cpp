// GLFW input: window callbacks feed a pending frame that Poll hands over. Cursor positions are
// turned from window coordinates (top-left origin) into framebuffer pixels with a lower-left origin.
#include "engine/input/glfw/GlfwInputBackend.h"

#include <GLFW/glfw3.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

// Collects the keyboard, mouse and focus events of a GLFW window between frames and hands them
// over together with the gamepad state. GLFW calls plain functions, so each callback looks up its
// window in the global hook list, calls the function that was installed before, then passes the
// event to the backend. The backend's event methods write to the pending frame; Poll swaps it out
// and reads the gamepad directly. The window has to outlive the backend, because the destructor
// restores callbacks on it.
struct Hook {
  GLFWwindow* window;
  GlfwInputBackend* backend;
  GLFWkeyfun key;
  GLFWmousebuttonfun button;
  GLFWcursorposfun cursor;
  GLFWwindowfocusfun focus;
};
std::vector<Hook> gHooks;  // one per window; the user pointer is left to the front end

// The pointer goes into gHooks and is valid until a hook is added or removed. Null means no
// backend is attached to the window, and the callbacks then do nothing.
Hook* HookOf(GLFWwindow* w) {
  for (auto& h : gHooks)
    if (h.window == w) return &h;
  return nullptr;
}

void KeyCallback(GLFWwindow* w, int key, int scancode, int action, int mods) {
  Hook* h = HookOf(w);
  if (!h) return;
  if (h->key) h->key(w, key, scancode, action, mods);
  h->backend->OnKey(key, action);
}
void ButtonCallback(GLFWwindow* w, int button, int action, int mods) {
  Hook* h = HookOf(w);
  if (!h) return;
  if (h->button) h->button(w, button, action, mods);
  h->backend->OnMouseButton(button, action);
}
void CursorCallback(GLFWwindow* w, double x, double y) {
  Hook* h = HookOf(w);
  if (!h) return;
  if (h->cursor) h->cursor(w, x, y);
  h->backend->OnCursor(x, y);
}
void FocusCallback(GLFWwindow* w, int focused) {
  Hook* h = HookOf(w);
  if (!h) return;
  if (h->focus) h->focus(w, focused);
  h->backend->OnFocus(focused == GLFW_TRUE);
}

// Letters, digits and F1 to F12 are unbroken runs in both enums, so an offset carries over:
// GLFW_KEY_C is 2 past GLFW_KEY_A and gives Key::C. Reordering those runs in Key would break this.
Key MapKey(int k) {
  if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z) return static_cast<Key>(static_cast<int>(Key::A) + (k - GLFW_KEY_A));
  if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - GLFW_KEY_0));
  if (k >= GLFW_KEY_F1 && k <= GLFW_KEY_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - GLFW_KEY_F1));
  switch (k) {
    case GLFW_KEY_SPACE: return Key::Space;
    case GLFW_KEY_ENTER: return Key::Enter;
    case GLFW_KEY_KP_ENTER: return Key::Enter;
    case GLFW_KEY_ESCAPE: return Key::Escape;
    case GLFW_KEY_TAB: return Key::Tab;
    case GLFW_KEY_BACKSPACE: return Key::Backspace;
    case GLFW_KEY_LEFT: return Key::Left;
    case GLFW_KEY_RIGHT: return Key::Right;
    case GLFW_KEY_UP: return Key::Up;
    case GLFW_KEY_DOWN: return Key::Down;
    case GLFW_KEY_LEFT_SHIFT: return Key::LeftShift;
    case GLFW_KEY_RIGHT_SHIFT: return Key::RightShift;
    case GLFW_KEY_LEFT_CONTROL: return Key::LeftControl;
    case GLFW_KEY_RIGHT_CONTROL: return Key::RightControl;
    case GLFW_KEY_LEFT_ALT: return Key::LeftAlt;
    case GLFW_KEY_RIGHT_ALT: return Key::RightAlt;
    default: return Key::None;
  }
}

}  // namespace

GlfwInputBackend::GlfwInputBackend(GLFWwindow* window) : _window(window) {
  if (Hook* existing = HookOf(window)) {  // a second backend on one window takes the first's place
    existing->backend = this;
    // The callbacks are already in place. Installing them again would return them as the previous
    // ones, and each would then call itself without end.
    return;
  }
  Hook h{window, this, nullptr, nullptr, nullptr, nullptr};
  // Each setter returns the callback it replaces, or null; it is kept for chaining and for the
  // destructor.
  h.key = glfwSetKeyCallback(window, KeyCallback);
  h.button = glfwSetMouseButtonCallback(window, ButtonCallback);
  h.cursor = glfwSetCursorPosCallback(window, CursorCallback);
  h.focus = glfwSetWindowFocusCallback(window, FocusCallback);
  gHooks.push_back(h);
}

GlfwInputBackend::~GlfwInputBackend() {
  Hook* h = HookOf(_window);
  // After a takeover the hook belongs to the newer backend, so the older one leaves it and the
  // callbacks alone.
  if (!h || h->backend != this) return;
  {
    glfwSetKeyCallback(_window, h->key);
    glfwSetMouseButtonCallback(_window, h->button);
    glfwSetCursorPosCallback(_window, h->cursor);
    glfwSetWindowFocusCallback(_window, h->focus);
  }
  // This comes last because the outer `h` points into the vector.
  std::erase_if(gHooks, [&](const Hook& h) { return h.window == _window; });
}

// An 800x600 window with a 1600x1200 framebuffer has scale 2, so the cursor at (100, 50) becomes
// (200, 1200 - 100) = (200, 1100). A window size of zero uses scale 1 to avoid a division by zero.
glm::vec2 GlfwInputBackend::ToPixels(double x, double y) const {
  int ww = 0, wh = 0, fw = 0, fh = 0;
  glfwGetWindowSize(_window, &ww, &wh);
  glfwGetFramebufferSize(_window, &fw, &fh);
  const double sx = ww > 0 ? static_cast<double>(fw) / ww : 1.0;
  const double sy = wh > 0 ? static_cast<double>(fh) / wh : 1.0;
  return {static_cast<float>(x * sx), static_cast<float>(fh - y * sy)};
}

void GlfwInputBackend::OnKey(int key, int action) {
  if (action == GLFW_REPEAT) return;
  const Key k = MapKey(key);
  if (k != Key::None) _pending.keys.push_back({k, action == GLFW_PRESS});
}

void GlfwInputBackend::OnMouseButton(int button, int action) {
  if (button < 0 || button > 2) return;
  double x = 0, y = 0;
  // The position is read here so that a click carries one even when no cursor event came in this
  // frame.
  glfwGetCursorPos(_window, &x, &y);
  _pending.mouseMoved = true;
  _pending.mousePosition = ToPixels(x, y);
  _pending.mouseButtons.push_back({button, action == GLFW_PRESS});
}

void GlfwInputBackend::OnCursor(double x, double y) {
  _pending.mouseMoved = true;
  _pending.mousePosition = ToPixels(x, y);
}

// A loss stays recorded even if focus returns before the next Poll.
void GlfwInputBackend::OnFocus(bool focused) {
  if (!focused) _pending.focusLost = true;
}

void GlfwInputBackend::Poll(InputFrame& frame) {
  std::swap(frame, _pending);
  _pending.Clear();
  for (int j = GLFW_JOYSTICK_1; j <= GLFW_JOYSTICK_LAST; ++j) {
    GLFWgamepadstate state;
    if (!glfwJoystickIsGamepad(j) || !glfwGetGamepadState(j, &state)) continue;
    frame.gamepadConnected = true;
    auto set = [&](GamepadAxis a, int glfwAxis) { frame.gamepadAxes[static_cast<size_t>(a)] = state.axes[glfwAxis]; };
    set(GamepadAxis::LeftStickX, GLFW_GAMEPAD_AXIS_LEFT_X);
    set(GamepadAxis::LeftStickY, GLFW_GAMEPAD_AXIS_LEFT_Y);
    set(GamepadAxis::RightStickX, GLFW_GAMEPAD_AXIS_RIGHT_X);
    set(GamepadAxis::RightStickY, GLFW_GAMEPAD_AXIS_RIGHT_Y);
    set(GamepadAxis::LeftTrigger, GLFW_GAMEPAD_AXIS_LEFT_TRIGGER);
    set(GamepadAxis::RightTrigger, GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER);
    // Only the first slot that yields a gamepad state is used.
    break;
  }
}

}  // namespace engine
