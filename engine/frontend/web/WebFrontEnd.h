// WebFrontEnd: the game on a web page. Makes a WebGL 2 context on the page's canvas (a page
// message when the browser cannot), sizes the canvas's drawing buffer to its CSS size times the
// device pixel ratio, gives the renderer its OpenGL ES backend and the input service its html5
// backend, pauses the engine while the page is hidden, and drives frames from the browser's
// animation loop. It feeds the page's `window.snowroll` bridge: `ready` resolves after the first
// frame; `state()` returns the JSON the app provides, with the visible buttons (CSS pixels) and
// the texts on screen added.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {

class WebFrontEnd {
 public:
  // `canvas`: CSS selector of the canvas element.
  static Result<std::unique_ptr<WebFrontEnd>> Create(Engine& engine, std::string canvas = "#canvas");
  ~WebFrontEnd();

  // Fills the page's state object each frame (scene, score, ...); "buttons" is added here.
  using StateProvider = std::function<void(nlohmann::json& state)>;
  void SetStateProvider(StateProvider provider) { _stateProvider = std::move(provider); }
  // Called before every frame's Tick (the app's own per-frame work).
  void SetBeforeFrame(std::function<void()> callback) { _beforeFrame = std::move(callback); }

  // Hands the frame loop to the browser; returns at once, the page then calls back every frame.
  // The front end must outlive the loop (keep it in static storage).
  void StartMainLoop();
  // One frame with the given time step (the loop calls it with the measured, clamped step).
  void Frame(float dt);

  float PixelRatio() const { return _pixelRatio; }
  // True once the first frame has run (the page's `ready` has resolved).
  bool FirstFrameShown() const { return _readySignalled; }
  // Writes the state JSON the page reads now.
  void PublishState();

  // Shows a message over the page (used for fatal start-up errors too).
  static void ShowPageError(const std::string& message);

 private:
  WebFrontEnd(Engine& engine, std::string canvas);
  void SyncSize();

  Engine& _engine;
  std::string _canvas;
  int _context = 0;
  float _pixelRatio = 1.0f;
  bool _readySignalled = false;
  std::string _lastState;
  StateProvider _stateProvider;
  std::function<void()> _beforeFrame;
};

}  // namespace engine
