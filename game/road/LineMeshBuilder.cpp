// LineMeshBuilder: band and square meshes from polyline points.
#include "game/road/LineMeshBuilder.h"

#include "game/road/MeshNormals.h"

// Turns a point list into triangles, either as one strip whose neighbouring segments share
// vertices or as separate squares that share none. Both builders clear the mesh first, so an empty
// list leaves no old geometry, then size the arrays from the point count and fill them by index.
// MarkChanged comes last, once the data is complete.
void LineMeshBuilder::BuildBand(const std::vector<glm::vec3>& points, float height, engine::Mesh& mesh) {
  mesh.Clear();
  const size_t n = points.size();
  if (n == 0) return;
  mesh.vertices.resize(2 * n);
  mesh.uv.resize(2 * n);
  mesh.subMeshes.resize(1);
  std::vector<uint32_t>& tris = mesh.subMeshes[0];
  // A single point gives 6 - 6 = 0 indices: two vertices and no triangle.
  tris.resize(6 * n - 6);
  for (size_t i = 0; i < n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    mesh.vertices[2 * i] = glm::vec3(points[i].x, height, points[i].z);
    mesh.uv[2 * i] = glm::vec2(u, 1.0f);
    mesh.vertices[2 * i + 1] = glm::vec3(points[i].x, 0.0f, points[i].z);
    mesh.uv[2 * i + 1] = glm::vec2(u, 0.0f);
  }
  // j is the top vertex of a segment's first point. With three points it takes 0 and 2, so 3 * j
  // starts the writes at 0 and 6 and fills all 12 indices.
  for (uint32_t j = 0; j + 2 < 2 * n; j += 2) {
    uint32_t* t = &tris[3 * j];
    t[0] = j;
    t[1] = j + 2;
    t[2] = j + 1;
    t[3] = j + 2;
    t[4] = j + 3;
    t[5] = j + 1;
  }
  // Reads the vertices and triangles, so both must be filled by now.
  RecalculateNormals(mesh);
  mesh.MarkChanged();
}

void LineMeshBuilder::BuildSquares(const std::vector<glm::vec3>& points, engine::Mesh& mesh) {
  mesh.Clear();
  const size_t n = points.size();
  if (n == 0) return;
  mesh.vertices.resize(4 * n);
  mesh.uv.resize(4 * n);
  mesh.subMeshes.resize(1);
  std::vector<uint32_t>& tris = mesh.subMeshes[0];
  tris.resize(6 * n);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3& p = points[i];
    const uint32_t b = static_cast<uint32_t>(4 * i);
    mesh.vertices[b + 0] = p + glm::vec3(-1, 1, 0);
    mesh.vertices[b + 1] = p + glm::vec3(1, 1, 0);
    mesh.vertices[b + 2] = p + glm::vec3(-1, -1, 0);
    mesh.vertices[b + 3] = p + glm::vec3(1, -1, 0);
    mesh.uv[b + 0] = glm::vec2(0, 1);
    mesh.uv[b + 1] = glm::vec2(1, 1);
    mesh.uv[b + 2] = glm::vec2(0, 0);
    mesh.uv[b + 3] = glm::vec2(1, 0);
    // The two triangles meet on the diagonal from b + 1 to b + 2 and both face +z.
    uint32_t* t = &tris[6 * i];
    t[0] = b;
    t[1] = b + 2;
    t[2] = b + 1;
    t[3] = b + 1;
    t[4] = b + 2;
    t[5] = b + 3;
  }
  mesh.MarkChanged();
}
