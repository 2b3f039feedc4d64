// html5 input: touch, mouse (canvas and document), key, blur and visibility callbacks fill a
// pending frame.
#include "engine/input/web/WebInputBackend.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include <cstring>
#include <utility>

namespace engine {
namespace {

// Gathers browser input for one canvas and hands it over once per frame. The html5 callbacks get
// the backend as their user pointer and write to its pending frame; Poll swaps that frame out and
// samples the first gamepad. Positions pass through ToPixels, which scales CSS pixels to canvas
// pixels and flips y. Canvas handlers deliver positions and presses, document handlers add mouse
// releases the canvas would miss, and the rest supply keys and focus loss. The constructor
// registers `this`, so the object must stay at its address until the destructor removes the
// callbacks.
Key MapCode(const char* code) {
  // `code` names the physical key, so the keyboard layout in use does not matter. "KeyC" has 'C'
  // at index 3, 2 past 'A', and gives Key::C; the zero test rejects longer names. The tests run
  // left to right, so a short string is not read past its end.
  if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == 0)
    return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
  if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && code[6] == 0)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code[5] - '0'));
  struct Pair {
    const char* code;
    Key key;
  };
  static const Pair kPairs[] = {
      {"Space", Key::Space},         {"Enter", Key::Enter},           {"NumpadEnter", Key::Enter},
      {"Escape", Key::Escape},       {"Tab", Key::Tab},               {"Backspace", Key::Backspace},
      {"ArrowLeft", Key::Left},      {"ArrowRight", Key::Right},      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},      {"ShiftLeft", Key::LeftShift},   {"ShiftRight", Key::RightShift},
      {"ControlLeft", Key::LeftControl}, {"ControlRight", Key::RightControl}, {"AltLeft", Key::LeftAlt},
      {"AltRight", Key::RightAlt},   {"F1", Key::F1},                 {"F2", Key::F2},
      {"F3", Key::F3},               {"F4", Key::F4},                 {"F5", Key::F5},
      {"F6", Key::F6},               {"F7", Key::F7},                 {"F8", Key::F8},
      {"F9", Key::F9},               {"F10", Key::F10},               {"F11", Key::F11},
      {"F12", Key::F12}};
  for (const auto& p : kPairs)
    if (std::strcmp(p.code, code) == 0) return p.key;
  return Key::None;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  auto* self = static_cast<WebInputBackend*>(user);
  TouchEventType t = TouchEventType::Move;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) t = TouchEventType::Down;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) t = TouchEventType::Up;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) t = TouchEventType::Cancel;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& p = e->touches[i];
    // The list also holds fingers that did not change. Without this test a second finger going
    // down would repeat the first one's Down.
    if (!p.isChanged) continue;
    self->Pending().touches.push_back({static_cast<int>(p.identifier), t, self->ToPixels(p.targetX, p.targetY)});
  }
  // EM_TRUE marks the event as handled, which stops the browser's default action, such as
  // scrolling or emulated mouse events.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto* self = static_cast<WebInputBackend*>(user);
  InputFrame& f = self->Pending();
  f.mouseMoved = true;
  f.mousePosition = self->ToPixels(e->targetX, e->targetY);
  // Buttons above 2, such as back and forward, still update the position but add no button event.
  if ((type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) && e->button <= 2) {
    // The page's buttons are 0 left, 1 middle, 2 right; ours are 0 left, 1 right, 2 middle.
    const int button = e->button == 0 ? 0 : (e->button == 2 ? 1 : 2);
    f.mouseButtons.push_back({button, type == EMSCRIPTEN_EVENT_MOUSEDOWN});
  }
  return EM_FALSE;
}

// Document-wide mouse events, so that a drag which leaves the canvas (or the page) still ends: a
// release anywhere is delivered, and a move with the button no longer down releases it too (the
// release happened where the page could not see it, outside the window or during a lost capture).
// Positions are left alone: they are only meaningful over the canvas.
EM_BOOL OnDocumentMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  InputFrame& f = static_cast<WebInputBackend*>(user)->Pending();
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button <= 2) {
    // A release over the canvas also reaches OnMouse, so one frame can hold the same release
    // twice.
    f.mouseButtons.push_back({e->button == 0 ? 0 : (e->button == 2 ? 1 : 2), false});
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // `buttons` is a bit set: 1 left, 2 right, 4 middle.
    if (!(e->buttons & 1)) f.mouseButtons.push_back({0, false});
    // With just the left button held `buttons` is 1, so each move adds releases for our buttons 1
    // and 2, whether or not they were down before.
    if (!(e->buttons & 2)) f.mouseButtons.push_back({1, false});
    if (!(e->buttons & 4)) f.mouseButtons.push_back({2, false});
  }
  return EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  auto* self = static_cast<WebInputBackend*>(user);
  // Auto-repeat arrives as further keydown events; dropping them leaves one press per hold.
  if (e->repeat) return EM_FALSE;
  const Key k = MapCode(e->code);
  if (k == Key::None) return EM_FALSE;
  self->Pending().keys.push_back({k, type == EMSCRIPTEN_EVENT_KEYDOWN});
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
  static_cast<WebInputBackend*>(user)->Pending().focusLost = true;
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  if (e->hidden) static_cast<WebInputBackend*>(user)->Pending().focusLost = true;
  return EM_FALSE;
}

}  // namespace

WebInputBackend::WebInputBackend(std::string canvasSelector) : _canvas(std::move(canvasSelector)) {
  const char* c = _canvas.c_str();
  emscripten_set_touchstart_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(c, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(c, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(c, this, EM_TRUE, OnMouse);
  // EM_TRUE here asks for the capture phase, so the document handlers see an event before the
  // canvas ones do.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnDocumentMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnDocumentMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

// A null callback removes the handler. Each call repeats the target of its counterpart in the
// constructor; a callback added there needs its removal here, or the browser would call into a
// destroyed object.
WebInputBackend::~WebInputBackend() {
  const char* c = _canvas.c_str();
  emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
}

// A canvas of 1600x1200 pixels shown at 800x600 CSS pixels has scale 2, so (100, 50) becomes (200,
// 1200 - 100) = (200, 1100). A CSS size of zero uses scale 1 to avoid a division by zero.
glm::vec2 WebInputBackend::ToPixels(double cssX, double cssY) const {
  double cssW = 0, cssH = 0;
  int w = 0, h = 0;
  emscripten_get_element_css_size(_canvas.c_str(), &cssW, &cssH);
  emscripten_get_canvas_element_size(_canvas.c_str(), &w, &h);
  const double sx = cssW > 0 ? w / cssW : 1.0;
  const double sy = cssH > 0 ? h / cssH : 1.0;
  return {static_cast<float>(cssX * sx), static_cast<float>(h - cssY * sy)};
}

void WebInputBackend::Poll(InputFrame& frame) {
  std::swap(frame, _pending);
  _pending.Clear();
  // The sample call takes the snapshot that the count and status calls read, so it has to come
  // first. On failure or without a gamepad the frame keeps its cleared gamepad values.
  if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS && emscripten_get_num_gamepads() > 0) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(0, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected) {
      frame.gamepadConnected = true;
      auto set = [&](GamepadAxis a, int i) {
        // A gamepad with 2 axes fills the left stick and leaves the right one at 0.
        if (i < pad.numAxes) frame.gamepadAxes[static_cast<size_t>(a)] = static_cast<float>(pad.axis[i]);
      };
      set(GamepadAxis::LeftStickX, 0);
      set(GamepadAxis::LeftStickY, 1);
      set(GamepadAxis::RightStickX, 2);
      set(GamepadAxis::RightStickY, 3);
    }
  }
}

}  // namespace engine
#endif  // __EMSCRIPTEN__
