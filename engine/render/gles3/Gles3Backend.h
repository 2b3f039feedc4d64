// Gles3Backend: draws a RenderFrame with OpenGL ES 3.0 — the same code and GLSL ES 3.00 shaders on
// the desktop (an EGL context) and in the browser (WebGL 2). Needs a current context when created
// and for every call. Meshes are uploaded once per version and instanced per batch; textures are
// read once per path. A shader, texture or font that fails is logged once and replaced by a
// stand-in (built-in shader, white texture), so the picture stays readable.
#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class Gles3Backend final : public RenderBackend {
 public:
  Gles3Backend();
  ~Gles3Backend() override;

  const char* Name() const override { return "gles3"; }
  void Render(const RenderFrame& frame) override;
  const RenderStats& Stats() const override;
  // Reads the framebuffer that was just drawn (call before presenting it).
  Result<Image> ReadPixels() override;
  bool DrawsOutline() const override { return true; }

  // False when not even the built-in shaders compiled (the frame is then only cleared).
  bool Usable() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Writes the current framebuffer as a PNG (see Gles3Backend::ReadPixels).
Status SaveScreenshotPng(const std::string& path);

}  // namespace engine
