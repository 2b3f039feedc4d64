// NullBackend: counting only.
#include "engine/render/null/NullBackend.h"

namespace engine {

// Counts a frame's work from its batch lists; each call overwrites the other figures, while frames
// accumulates.
void NullBackend::Render(const RenderFrame& frame) {
  _stats.drawCalls = frame.DrawCallCount();
  _stats.instances = frame.InstanceCount();
  size_t triangles = 0;
  // 36 indices drawn with 10 instances add 12 * 10 = 120 triangles.
  for (const auto* list : {&frame.opaque, &frame.transparent})
    for (const MeshBatch& b : *list) triangles += b.mesh->subMeshes[b.subMesh].size() / 3 * b.instances.size();
  for (const auto* list : {&frame.world, &frame.screen})
    for (const DynamicBatch& b : *list) triangles += b.indices.size() / 3;
  _stats.triangles = triangles;
  ++_stats.frames;
}

}  // namespace engine
