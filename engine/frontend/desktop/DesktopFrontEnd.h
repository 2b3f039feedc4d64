// DesktopFrontEnd: the game in a desktop window. Creates the window, gives the renderer its
// OpenGL ES backend and the input service its GLFW backend, keeps the screen size in step with the
// framebuffer, pauses the engine while the window is minimised, and runs frames with the measured
// (clamped) frame time. Esc closes the window unless switched off. The app decides what to load
// and when to stop.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/frontend/desktop/DesktopWindow.h"

namespace engine {

class DesktopFrontEnd {
 public:
  static Result<std::unique_ptr<DesktopFrontEnd>> Create(Engine& engine, const WindowOptions& options = {});
  ~DesktopFrontEnd();

  DesktopWindow& Window() { return *_window; }

  // Polls events, ticks the engine once (rendering into the back buffer) and presents it, unless
  // `present` is false (a screenshot can then read the frame first). False once the window closes.
  bool Frame(bool present = true);
  // Ticks with a fixed step instead of the clock (screenshots, recordings).
  bool FrameFixed(float dt, bool present = true);
  void Present();
  // Writes the frame just drawn (before it is presented) as a PNG.
  Status SaveScreenshot(const std::string& path);

  // Runs until the window closes, or `frames` frames when positive.
  void Run(int frames = 0);
  void SetQuitOnEscape(bool quit) { _quitOnEscape = quit; }

 private:
  DesktopFrontEnd(Engine& engine, std::unique_ptr<DesktopWindow> window);
  bool Step(float dt, bool present);
  void SyncSize();

  Engine& _engine;
  std::unique_ptr<DesktopWindow> _window;
  FramePacer _pacer;  // the target frame rate and the real frame time
  bool _paused = false;
  bool _quitOnEscape = true;
};

}  // namespace engine
