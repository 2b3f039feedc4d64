// RoadMeshBuilder: extrudes a flat band of constant width and thickness along a sampled path into
// one mesh of three sub-meshes (0 top, 1 underside, 2 sides), eight vertices per path point so the
// sides get flat normals of their own. The mesh is refilled in place, so a road redrawn every step
// keeps one mesh object and its storage.
#pragma once

#include "engine/path/VertexPath.h"
#include "engine/render/Mesh.h"

class RoadMeshBuilder {
 public:
  static constexpr int kVerticesPerPoint = 8;
  static constexpr int kTopIndicesPerSegment = 6;
  static constexpr int kUndersideIndicesPerSegment = 6;
  static constexpr int kSideIndicesPerSegment = 12;

  // `roadWidth` is half the band's width (its absolute value counts); `thickness` is the depth below
  // the top. With `flattenSurface` the band lies across the path's up vector instead of following the
  // path's normals. A path of fewer than two points leaves the mesh empty.
  static void Build(const engine::VertexPath& path, float roadWidth, float thickness, bool flattenSurface,
                    engine::Mesh& mesh);
};
