// DesktopFrontEnd: window, renderer, input and screen wired into the frame loop.
#include "engine/frontend/desktop/DesktopFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <thread>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/glfw/GlfwInputBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles3/Gles3Backend.h"
#include "engine/ui/Screen.h"

namespace engine {

Result<std::unique_ptr<DesktopFrontEnd>> DesktopFrontEnd::Create(Engine& engine, const WindowOptions& options) {
  auto window = DesktopWindow::Create(options);
  if (!window) return window.TakeError();
  auto front = std::unique_ptr<DesktopFrontEnd>(new DesktopFrontEnd(engine, std::move(window.Value())));
  return front;
}

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, std::unique_ptr<DesktopWindow> window)
    : _engine(engine), _window(std::move(window)) {
  _window->MakeCurrent();
  auto backend = std::make_unique<Gles3Backend>();
  if (!backend->Usable()) Log::Error("RENDER: no shader could be built; the window will only show the sky colour");
  Renderer& renderer = _engine.Of<Renderer>();
  renderer.SetBackend(std::move(backend));
  _engine.Of<Input>().SetBackend(std::make_unique<GlfwInputBackend>(_window->Handle()));
  SyncSize();
}

DesktopFrontEnd::~DesktopFrontEnd() {
  // GL objects go while the context still exists.
  _window->MakeCurrent();
  if (Renderer* r = _engine.Find<Renderer>()) r->SetBackend(nullptr);
  if (Input* input = _engine.Find<Input>()) input->SetBackend(nullptr);
}

void DesktopFrontEnd::SyncSize() {
  const glm::ivec2 fb = _window->FramebufferSize();
  if (fb.x <= 0 || fb.y <= 0) return;  // minimised
  Screen& screen = Screen::Of(_engine);
  screen.SetSize(fb.x, fb.y);  // counts a change only when the size differs
  screen.SetDpi(96.0f * _window->ContentScale());
  _engine.Of<Renderer>().SetViewport(fb.x, fb.y);
}

bool DesktopFrontEnd::Step(float dt, bool present) {
  _window->PollEvents();
  if (_quitOnEscape && glfwGetKey(_window->Handle(), GLFW_KEY_ESCAPE) == GLFW_PRESS) _window->RequestClose();
  if (_window->ShouldClose()) return false;
  const bool iconified = _window->Iconified();
  if (iconified != _paused) {
    _paused = iconified;
    _engine.SetPaused(iconified);
  }
  SyncSize();
  _engine.Tick(dt);
  if (present) Present();
  return true;
}

bool DesktopFrontEnd::Frame(bool present) {
  // Held to the target frame rate (a 60 fps cap when the display runs faster or vsync is off);
  // the engine gets the real time since the last frame and applies its own catch-up rule.
  _pacer.SetTargetFrameRate(Time::TargetFrameRate());
  if (const double wait = _pacer.SecondsUntilDue(_window->Time()); wait > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  return Step(static_cast<float>(_pacer.Ran(_window->Time())), present);
}

bool DesktopFrontEnd::FrameFixed(float dt, bool present) {
  _pacer.Ran(_window->Time());
  return Step(dt, present);
}

void DesktopFrontEnd::Present() { _window->SwapBuffers(); }

Status DesktopFrontEnd::SaveScreenshot(const std::string& path) {
  auto image = _engine.Of<Renderer>().Backend().ReadPixels();
  if (!image) return MakeError("screenshot '" + path + "': " + image.ErrorMessage());
  return WritePng(path, image.Value());
}

void DesktopFrontEnd::Run(int frames) {
  for (int i = 0; frames <= 0 || i < frames; ++i)
    if (!Frame()) break;
}

}  // namespace engine
