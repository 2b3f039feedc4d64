// RenderBackend: the small interface between the frame description and a graphics API. The null
// backend (headless) only counts; the OpenGL ES 3 backend (desktop and browser) draws. A backend
// that fails to make a resource logs one line and draws a stand-in rather than stopping.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct RenderStats {
  size_t drawCalls = 0;
  size_t instances = 0;
  size_t triangles = 0;
  long frames = 0;
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* Name() const = 0;
  virtual void Render(const RenderFrame& frame) = 0;
  virtual const RenderStats& Stats() const = 0;
  // The last drawn image; backends without pixels return an error.
  virtual Result<Image> ReadPixels() = 0;
  // Whether Render draws RenderFrame::outline (the null backend skips it, so it is never built).
  virtual bool DrawsOutline() const { return false; }
};

}  // namespace engine
