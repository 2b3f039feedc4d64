// FrameBuilder: turns the world into a RenderFrame. Reads the enabled render components from the
// engine's RenderRegistry (never the whole world), groups mesh renderers by (mesh, sub-mesh,
// material) into instanced batches — all blocks of one kind become one draw whatever their number —
// and builds the dynamic geometry: camera-facing ribbons for lines, flat ribbons for trails,
// particle billboards, blob shadows, text quads and the UI items (the UI system's draw list, y up,
// flipped here to the screen's y down). Keeps its containers, and the frame's instance lists,
// between frames so that a steady scene allocates nothing.
// Mesh renderers are culled against the camera's view volume: first by the registry's coarse grid
// cells, then by each instance's bounding sphere, both read from the registry's flat arrays, so a
// renderer out of view is never visited. The test is conservative (a sphere around the mesh's box,
// a cell box that only grows): what is culled lies wholly outside the view.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class FrameBuilder {
 public:
  // Fills `frame` (its width, height and camera must be set) from the world and the UI list.
  void Build(World& world, const UiDrawList* ui, RenderFrame& frame);

  // Culling on (the default) or off (every listed renderer is drawn: tools and comparisons).
  void SetCulling(bool on) { _culling = on; }
  bool Culling() const { return _culling; }

 private:
  struct BatchKey {
    const Mesh* mesh;
    uint32_t subMesh;
    const Material* material;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const;
  };

  // Takes this frame's drawable components from the registry lists.
  void Collect(World& world);

  void AddMeshes(RenderFrame& frame);
  void AddShadows(RenderFrame& frame);
  void AddLines(RenderFrame& frame);
  void AddTrails(RenderFrame& frame);
  void AddParticles(RenderFrame& frame);
  void AddLabels(RenderFrame& frame);
  void AddUi(const UiDrawList& ui, RenderFrame& frame);

  RenderRegistry* _registry = nullptr;
  const std::vector<class RenderComponent*>* _meshes = nullptr;  // the registry's list
  std::vector<class BlobShadow*> _shadows;
  std::vector<class LineRenderer*> _lines;
  std::vector<class TrailRenderer*> _trails;
  std::vector<class ParticleSystem*> _particles;
  std::vector<class TextLabel*> _labels;
  class Light* _light = nullptr;
  class RenderSettings* _settings = nullptr;

  std::unordered_map<BatchKey, size_t, BatchKeyHash> _opaqueIndex, _transparentIndex;
  std::vector<uint8_t> _cellVisible;  // per grid cell of the registry, this frame
  bool _culling = true;
  std::unordered_map<std::string, glm::vec2> _textureSizes;  // of sliced UI sprites; 0 x 0: unreadable
  std::vector<std::vector<glm::mat4>> _spareInstances;  // last frame's instance lists, emptied
  TextLayoutCache _layouts;
};

// The six planes (x, y, z: inward normal, w: offset) of the view volume of `viewProjection`; a
// point p is inside when dot(n, p) + w >= 0 for all of them.
struct ViewVolume {
  glm::vec4 planes[6];
  explicit ViewVolume(const glm::mat4& viewProjection);
  bool SphereOutside(const glm::vec3& centre, float radius) const;
  bool BoxOutside(const glm::vec3& min, const glm::vec3& max) const;
};

// Geometry helpers shared with tests and tools.
// A ribbon through `points`, `width` wide, its sides across `side(i)`; u runs along (stretched over
// the whole length, or repeated once per `width` when tiling), v across.
void AppendRibbon(DynamicBatch& batch, const std::vector<glm::vec3>& points, const std::vector<glm::vec4>& colors,
                  float width, const glm::vec3& viewPosition, bool faceCamera, bool tile,
                  const glm::vec2& textureScale);
// A quad of the given corners (clockwise seen from the front) with uv corners.
void AppendQuad(DynamicBatch& batch, const glm::vec3 corners[4], const glm::vec2 uv[4], const glm::vec4& color,
                const glm::vec4& shape);

}  // namespace engine
