// OutlineMaskBuilder: fills a frame's outline set-up from the OutlineSettings asset and the world:
// every drawn mesh renderer whose object stands on the settings' layer goes into the mask (one
// batch per mesh and sub-mesh, whatever its material), and the screen rectangle that their meshes
// cover, grown by the outline's width, bounds the passes that draw it. Nothing on the layer, the
// outline switched off, or no settings asset: the frame has no outline.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/render/OutlineSettings.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class OutlineMaskBuilder {
 public:
  // `frame`'s size and camera must be set.
  void Build(Engine& engine, RenderFrame& frame);

 private:
  struct Bounds {
    uint64_t version = ~0ull;
    glm::vec3 min{0.0f}, max{0.0f};
  };
  const Bounds& BoundsOf(const Mesh& mesh);

  std::shared_ptr<OutlineSettings> _settings;
  bool _looked = false;  // the settings asset was asked for (a missing one is not asked again)
  std::unordered_map<const Mesh*, Bounds> _bounds;
};

}  // namespace engine
