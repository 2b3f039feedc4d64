// Renderer: the rendering service of an engine. Registered on the Render phase, it builds the frame
// from the world (camera, light, batches, dynamic geometry, the UI list) and hands it to its
// backend — the null one until a window gives it a real one. The UI comes from the UI system's
// draw list (built after the Late phase); the camera from the first enabled Camera.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/OutlineMask.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer : public Service {
 public:
  static constexpr const char* kDefaultFontPath = "Fonts/DejaVuSans-Bold";

  explicit Renderer(Engine& engine);
  ~Renderer() override;

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& Backend() { return *_backend; }

  // Framebuffer size in pixels (the window's, after the device pixel ratio).
  void SetViewport(int width, int height);
  int Width() const { return _frame.width; }
  int Height() const { return _frame.height; }

  // Picks the rendering camera each frame; false when there is none (a default view is used then).
  // The default provider uses Camera::Main().
  using CameraProvider = std::function<bool(World& world, float aspect, CameraSetup& out)>;
  void SetCameraProvider(CameraProvider provider) { _cameraProvider = std::move(provider); }

  // The text font: the default font file, loaded on first use; when it cannot be loaded, the
  // error is logged once and the built-in block letters are used.
  const std::shared_ptr<Font>& GetFont();
  void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }

  // Whether the Render phase draws (tools that drive frames by hand switch it off).
  void SetAutoRender(bool on) { _autoRender = on; }
  // Builds and draws one frame now.
  void RenderNow();

  const RenderFrame& LastFrame() const { return _frame; }
  const RenderStats& Stats() const { return _backend->Stats(); }

 private:
  Engine& _engine;
  std::unique_ptr<RenderBackend> _backend;
  FrameBuilder _builder;
  OutlineMaskBuilder _outline;  // filled only for backends that draw outlines
  RenderFrame _frame;
  CameraProvider _cameraProvider;
  std::shared_ptr<Font> _font;
  int _phaseId = 0;
  bool _autoRender = true;
};

}  // namespace engine
