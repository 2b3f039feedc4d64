// WebFrontEnd: WebGL 2 context, canvas sizing, page visibility, the animation loop and the bridge.
#include "engine/frontend/web/WebFrontEnd.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FramePacer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/web/WebInputBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles3/Gles3Backend.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

// Page side of the bridge (web/snowroll.js defines window.snowroll and its hooks).
EM_JS(void, snowroll_page_ready, (), {
  if (window.snowroll && window.snowroll._ready) window.snowroll._ready();
});
EM_JS(void, snowroll_page_state, (const char* json), {
  if (window.snowroll) window.snowroll._state = UTF8ToString(json);
});
EM_JS(void, snowroll_page_error, (const char* message), {
  var text = UTF8ToString(message);
  if (window.snowroll && window.snowroll._fail) window.snowroll._fail(text);
  else console.error(text);
});

namespace engine {
namespace {

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  auto* engine = static_cast<Engine*>(user);
  engine->SetPaused(e->hidden != 0);
  return EM_FALSE;
}

void LoopBody(void* user) {
  auto* self = static_cast<WebFrontEnd*>(user);
  // The browser calls this on every display refresh; frames run at the target frame rate (a
  // 120 Hz screen runs every other refresh at 60 fps) and get the real time since the last frame,
  // so the engine's own catch-up rule bounds a background tab's or a debugger's pause.
  static FramePacer pacer;
  pacer.SetTargetFrameRate(Time::TargetFrameRate());
  const double now = emscripten_get_now() / 1000.0;
  if (!pacer.IsDue(now, 0.002)) return;
  self->Frame(static_cast<float>(pacer.Ran(now)));
}

}  // namespace

void WebFrontEnd::ShowPageError(const std::string& message) { snowroll_page_error(message.c_str()); }

Result<std::unique_ptr<WebFrontEnd>> WebFrontEnd::Create(Engine& engine, std::string canvas) {
  // web/page.js makes this context while the game downloads, with these same attributes; the
  // canvas then hands back that one (a check below says when the two ever differ).
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.antialias = EM_TRUE;
  attrs.premultipliedAlpha = EM_TRUE;
  attrs.preserveDrawingBuffer = EM_FALSE;
  // The renderer uses WebGL 2 itself and no extension; switching every one on costs a tenth of a
  // second at start-up on a software renderer.
  attrs.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas.c_str(), &attrs);
  if (context <= 0) {
    const std::string message =
        "This browser could not create a WebGL 2 context (error " + std::to_string(static_cast<int>(context)) +
        "). Try another browser, or turn on hardware acceleration.";
    ShowPageError(message);
    return MakeError("web: " + message);
  }
  emscripten_webgl_make_context_current(context);
  EmscriptenWebGLContextAttributes got;
  emscripten_webgl_get_context_attributes(context, &got);
  // (Antialiasing is left out: a device without it gives a context without it either way.)
  if (got.alpha != attrs.alpha || got.depth != attrs.depth || got.stencil != attrs.stencil ||
      got.premultipliedAlpha != attrs.premultipliedAlpha || got.preserveDrawingBuffer != attrs.preserveDrawingBuffer)
    Log::Warning("web: the canvas's WebGL context has other attributes than the game asks for (web/page.js "
                 "makes it first)");
  auto front = std::unique_ptr<WebFrontEnd>(new WebFrontEnd(engine, std::move(canvas)));
  front->_context = static_cast<int>(context);
  return front;
}

WebFrontEnd::WebFrontEnd(Engine& engine, std::string canvas) : _engine(engine), _canvas(std::move(canvas)) {
  auto backend = std::make_unique<Gles3Backend>();
  if (!backend->Usable()) ShowPageError("The game's shaders could not be built on this device.");
  _engine.Of<Renderer>().SetBackend(std::move(backend));
  _engine.Of<Input>().SetBackend(std::make_unique<WebInputBackend>(_canvas));
  emscripten_set_visibilitychange_callback(&_engine, EM_FALSE, OnVisibility);
  SyncSize();
}

WebFrontEnd::~WebFrontEnd() {
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  if (Renderer* r = _engine.Find<Renderer>()) r->SetBackend(nullptr);
  if (Input* input = _engine.Find<Input>()) input->SetBackend(nullptr);
  if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebFrontEnd::SyncSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(_canvas.c_str(), &cssW, &cssH);
  _pixelRatio = static_cast<float>(emscripten_get_device_pixel_ratio());
  if (_pixelRatio <= 0.0f) _pixelRatio = 1.0f;
  const int w = std::max(1, static_cast<int>(std::lround(cssW * _pixelRatio)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * _pixelRatio)));
  int curW = 0, curH = 0;
  emscripten_get_canvas_element_size(_canvas.c_str(), &curW, &curH);
  if (curW != w || curH != h) emscripten_set_canvas_element_size(_canvas.c_str(), w, h);
  Screen& screen = Screen::Of(_engine);
  screen.SetSize(w, h);  // counts a change only when the size differs
  screen.SetDpi(96.0f * _pixelRatio);
  _engine.Of<Renderer>().SetViewport(w, h);
}

void WebFrontEnd::Frame(float dt) {
  SyncSize();
  if (_beforeFrame) _beforeFrame();
  _engine.Tick(dt);
  PublishState();
  if (!_readySignalled) {
    _readySignalled = true;
    snowroll_page_ready();
  }
}

void WebFrontEnd::PublishState() {
  nlohmann::json state = nlohmann::json::object();
  if (_stateProvider) _stateProvider(state);
  nlohmann::json buttons = nlohmann::json::array();
  if (UiSystem* ui = _engine.Find<UiSystem>()) {
    const float height = static_cast<float>(Screen::Of(_engine).Height());
    for (const UiButtonInfo& b : ui->DrawList().buttons) {
      // Screen pixels (origin lower left) to the page's CSS pixels (origin upper left).
      buttons.push_back({{"name", b.name},
                         {"x", b.rect.x / _pixelRatio},
                         {"y", (height - b.rect.y - b.rect.height) / _pixelRatio},
                         {"width", b.rect.width / _pixelRatio},
                         {"height", b.rect.height / _pixelRatio}});
    }
  }
  state["buttons"] = std::move(buttons);
  // The texts on screen (the countdown label among them), for tests and tools.
  nlohmann::json texts = nlohmann::json::array();
  if (UiSystem* ui = _engine.Find<UiSystem>())
    for (const UiDrawItem& item : ui->DrawList().items)
      if (item.kind == UiDrawKind::Text && !item.text.empty()) texts.push_back(item.text);
  state["texts"] = std::move(texts);
  std::string text = state.dump();
  if (text != _lastState) {
    snowroll_page_state(text.c_str());
    _lastState = std::move(text);
  }
}

void WebFrontEnd::StartMainLoop() { emscripten_set_main_loop_arg(LoopBody, this, 0, EM_FALSE); }

}  // namespace engine
