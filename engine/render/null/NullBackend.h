// NullBackend: the headless stand-in for a graphics API. It draws nothing but counts what a real
// backend would issue (draw calls, instances, triangles), so draw-call budgets are measured without
// a GPU.
#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
 public:
  const char* Name() const override { return "null"; }
  void Render(const RenderFrame& frame) override;
  const RenderStats& Stats() const override { return _stats; }
  Result<Image> ReadPixels() override { return MakeError("the null renderer keeps no pixels"); }

 private:
  RenderStats _stats;
};

}  // namespace engine
