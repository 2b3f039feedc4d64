// RoadMeshBuilder: vertex blocks and triangle lists of the road band.
#include "game/road/RoadMeshBuilder.h"

#include <cmath>

#include "engine/math/Vector.h"

namespace {

// Offsets from the block start b = 8k of the six top indices of segment k, the underside (the
// same, reversed, from b + 2) and the twelve side indices (left edge, then right edge).
constexpr uint32_t kTop[6] = {0, 8, 1, 1, 8, 9};
constexpr uint32_t kSide[12] = {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};

}  // namespace

void RoadMeshBuilder::Build(const engine::VertexPath& path, float roadWidth, float thickness, bool flattenSurface,
                            engine::Mesh& mesh) {
  mesh.Clear();
  const size_t n = path.NumPoints();
  if (n < 2) return;

  const float w = std::fabs(roadWidth);
  const float h = thickness;
  const size_t segments = n - 1;

  // The mesh's own arrays are the buffers: resizing keeps their capacity from the previous draw.
  mesh.vertices.resize(kVerticesPerPoint * n);
  mesh.uv.assign(kVerticesPerPoint * n, glm::vec2(0.0f));
  mesh.normals.resize(kVerticesPerPoint * n);
  mesh.subMeshes.resize(3);
  std::vector<uint32_t>& top = mesh.subMeshes[0];
  std::vector<uint32_t>& under = mesh.subMeshes[1];
  std::vector<uint32_t>& sides = mesh.subMeshes[2];
  top.resize(kTopIndicesPerSegment * segments);
  under.resize(kUndersideIndicesPerSegment * segments);
  sides.resize(kSideIndicesPerSegment * segments);

  for (size_t k = 0; k < n; ++k) {
    const glm::vec3& p = path.positions[k];
    const glm::vec3& t = path.tangents[k];
    glm::vec3 right, up;
    if (flattenSurface) {
      up = path.up;
      // Across the path and level with the up vector; unit length even where the path climbs.
      right = engine::Normalized(glm::cross(up, t));
      if (engine::IsZero(right)) right = path.normals[k];
    } else {
      right = path.normals[k];
      up = glm::cross(t, right);
    }
    const glm::vec3 left = p - right * w;
    const glm::vec3 rightEdge = p + right * w;
    const glm::vec3 depth = up * h;
    const float v = path.times[k];

    const size_t b = kVerticesPerPoint * k;
    glm::vec3* pos = &mesh.vertices[b];
    glm::vec3* nor = &mesh.normals[b];
    pos[0] = left;              nor[0] = up;
    pos[1] = rightEdge;         nor[1] = up;
    pos[2] = left - depth;      nor[2] = -up;
    pos[3] = rightEdge - depth; nor[3] = -up;
    pos[4] = left;              nor[4] = -right;
    pos[5] = rightEdge;         nor[5] = right;
    pos[6] = left - depth;      nor[6] = -right;
    pos[7] = rightEdge - depth; nor[7] = right;
    mesh.uv[b + 0] = glm::vec2(0.0f, v);
    mesh.uv[b + 1] = glm::vec2(1.0f, v);

    if (k + 1 < n) {
      const uint32_t base = static_cast<uint32_t>(b);
      uint32_t* topOut = &top[kTopIndicesPerSegment * k];
      uint32_t* underOut = &under[kUndersideIndicesPerSegment * k];
      uint32_t* sideOut = &sides[kSideIndicesPerSegment * k];
      for (int i = 0; i < 6; ++i) {
        topOut[i] = base + kTop[i];
        underOut[i] = base + 2 + kTop[5 - i];
      }
      for (int i = 0; i < 12; ++i) sideOut[i] = base + kSide[i];
    }
  }
  mesh.MarkChanged();
}
