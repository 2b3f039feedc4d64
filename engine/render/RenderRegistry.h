// RenderRegistry: the engine's lists of enabled render components, one per kind, in creation
// order (the order a walk over the world would meet them, so the frame looks the same). Joining
// and leaving cost O(1) (amortised); a list with leavers or late joiners is tidied once, when it is next read.
// Beside the mesh renderers' list it keeps flat per-instance arrays (world matrix, bounding sphere,
// coarse grid cell), refreshed from the engine's transform change list and from the renderers'
// own notes when their mesh changes, so that frame building culls and batches without visiting
// the renderers it does not draw.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class RenderRegistry : public Service {
 public:
  explicit RenderRegistry(Engine& engine);
  ~RenderRegistry() override;

  // The registry of the engine that owns `world`, or nullptr when nothing was ever listed there.
  static RenderRegistry* Find(const World& world);

  void Add(RenderComponent& component);
  void Remove(RenderComponent& component);

  // The listed components of one kind, in creation order. Valid until the next Add/Remove.
  const std::vector<RenderComponent*>& Listed(RenderKind kind);
  template <class T>
  T* First(RenderKind kind) {
    const auto& list = Listed(kind);
    return list.empty() ? nullptr : static_cast<T*>(list.front());
  }

  // The mesh renderers' per-instance arrays, index for index with Listed(RenderKind::Mesh).
  // RefreshMeshes brings them up to date (it tidies the list first); valid until the next Add/Remove.
  struct MeshInstances {
    std::vector<glm::mat4> world;
    std::vector<glm::vec4> sphere;  // world bounding sphere (centre, radius); radius < 0: nothing to draw
    std::vector<uint32_t> cell;     // into CellBounds (UINT32_MAX before the first refresh)
    std::vector<const class Mesh*> mesh;  // the mesh the sphere was taken from; nullptr: none
    std::vector<uint64_t> meshVersion;
    std::vector<uint8_t> stale;  // to be looked up again from the renderer
  };
  const MeshInstances& RefreshMeshes();
  // The world box of each grid cell: it holds the bounds of every instance that ever lay in the
  // cell (it never shrinks, so it may be larger than needed, never smaller).
  struct CellBox {
    glm::vec3 min{1e30f}, max{-1e30f};
    uint64_t key = 0;  // the cell's x and z index
  };
  const std::vector<CellBox>& CellBounds() const { return _cells; }
  static constexpr float kCellSize = 16.0f;  // metres, along x and z

  // The renderer's mesh (or its bounds) may have changed: look it up again next frame.
  void MarkStale(RenderComponent& component);

 private:
  struct List {
    std::vector<RenderComponent*> items;  // nullptr where a component left
    size_t holes = 0;
    uint64_t lastSequence = 0;  // highest sequence ever appended since the last tidy
    bool unordered = false;     // an older component joined after a newer one
  };
  void Tidy(List& list);
  void TidyMeshes(List& list);
  void RefreshInstance(size_t index);
  uint32_t CellOf(const glm::vec3& centre, uint32_t current);

  Engine& _engine;
  const World* _world;
  std::array<List, kRenderKindCount> _lists;
  MeshInstances _instances;
  std::vector<Ref<Transform>> _changed;  // taken from the change list each frame
  std::unordered_map<uint64_t, uint32_t> _cellIndex;
  std::vector<CellBox> _cells;
};

}  // namespace engine
