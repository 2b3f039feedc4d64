// Renderer: the per-frame drive of frame building and the backend.
#include "engine/render/Renderer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/null/NullBackend.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Draws a frame on each Render phase while auto-render is on. RenderNow gets a camera from the
// provider or a fixed view, then passes one reused frame record through the frame builder, the
// outline builder and the backend, in that order. A null backend is set from the start, so drawing
// works before a real one arrives.
Renderer::Renderer(Engine& engine) : _engine(engine), _backend(std::make_unique<NullBackend>()) {
  _frame.width = 540;
  _frame.height = 960;
  _cameraProvider = [](World&, float aspect, CameraSetup& out) {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    out.view = camera->ViewMatrix();
    out.projection = camera->ProjectionMatrix(aspect);
    out.position = camera->GetTransform().Position();
    out.clearColor = camera->ClearColor();
    return true;
  };
  _phaseId = _engine.AddPhase(Phase::Render, PhaseOrder::kRender, [this] {
    if (_autoRender) RenderNow();
  });
}

// The phase callback captured this, so it must not outlive the renderer.
Renderer::~Renderer() { _engine.RemovePhase(_phaseId); }

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Passing null returns to the null backend, so _backend can be dereferenced without checks.
  _backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void Renderer::SetViewport(int width, int height) {
  // A size of 0 becomes 1, which keeps the aspect division in RenderNow away from zero.
  _frame.width = width > 0 ? width : 1;
  _frame.height = height > 0 ? height : 1;
}

const std::shared_ptr<Font>& Renderer::GetFont() {
  // The fallback is stored too, so a failing file is tried once, not every frame. Setting a null
  // font makes the next call load the default again.
  if (!_font) {
    auto loaded = Font::LoadFile(RenderAssetFile(kDefaultFontPath, ".ttf"));
    if (loaded) {
      _font = loaded.Value();
    } else {
      Log::Error("RENDER: " + loaded.ErrorMessage() + "; using the built-in block letters");
      _font = Font::Fallback();
    }
  }
  return _font;
}

void Renderer::RenderNow() {
  const float aspect = static_cast<float>(_frame.width) / static_cast<float>(_frame.height);
  CameraSetup camera;
  if (!_cameraProvider || !_cameraProvider(_engine.GetWorld(), aspect, camera)) {
    // No camera: look at the origin from behind and above.
    const glm::vec3 eye(0.0f, 8.0f, -12.0f);
    const glm::quat look = glm::quatLookAtLH(glm::normalize(-eye), glm::vec3(0, 1, 0));
    camera = CameraSetup::Perspective(eye, look, 60.0f, aspect, 0.3f, 1000.0f);
  }
  _frame.camera = camera;
  _frame.font = GetFont();
  UiSystem* ui = _engine.Find<UiSystem>();
  _builder.Build(_engine.GetWorld(), ui ? &ui->DrawList() : nullptr, _frame);
  if (_backend->DrawsOutline()) _outline.Build(_engine, _frame);
  else _frame.outline.enabled = false;
  _backend->Render(_frame);
}

}  // namespace engine
