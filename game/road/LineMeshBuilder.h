// LineMeshBuilder: the two meshes made from a polyline's points — a vertical band (fence or wall)
// standing on y = 0 along the points, and one flat 2 x 2 square around each point. Both refill a
// given mesh; no points give an empty mesh.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

class LineMeshBuilder {
 public:
  // 2n vertices: the top edge at `height` and the bottom edge at 0 under each point (the points'
  // own heights are dropped); u = i / n along, v 1 at the top; 6(n-1) indices; normals from the
  // triangles.
  static void BuildBand(const std::vector<glm::vec3>& points, float height, engine::Mesh& mesh);
  // 4n vertices: a square reaching one unit to each side in x and y in the plane z = p.z; 6n indices;
  // no normals.
  static void BuildSquares(const std::vector<glm::vec3>& points, engine::Mesh& mesh);
};
