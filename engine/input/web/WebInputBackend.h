// Browser input through Emscripten's html5 callbacks: real multi-touch (each finger its own id;
// the callbacks return true so the page neither scrolls nor emulates a mouse), mouse, keys, blur
// and page hiding (both release held input), and the first gamepad. Positions are converted from
// CSS pixels of the canvas to its drawing-buffer pixels (devicePixelRatio), origin lower-left.
#pragma once

#include <string>

#include "engine/input/InputBackend.h"

namespace engine {

class WebInputBackend : public InputBackend {
 public:
  // `canvasSelector`: the canvas element, e.g. "#canvas".
  explicit WebInputBackend(std::string canvasSelector = "#canvas");
  ~WebInputBackend() override;
  WebInputBackend(const WebInputBackend&) = delete;
  WebInputBackend& operator=(const WebInputBackend&) = delete;

  void Poll(InputFrame& frame) override;

  // Entry points of the html5 callbacks.
  InputFrame& Pending() { return _pending; }
  glm::vec2 ToPixels(double cssX, double cssY) const;
  const std::string& Canvas() const { return _canvas; }

 private:
  std::string _canvas;
  InputFrame _pending;
};

}  // namespace engine
