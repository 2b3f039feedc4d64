// Vertex normals from triangles.
#include "game/road/MeshNormals.h"

#include "engine/math/Vector.h"

// Sums face normals per vertex over all sub-meshes, then scales each sum to unit length, so
// vertices shared by several triangles are shaded smoothly.
void RecalculateNormals(engine::Mesh& mesh) {
  mesh.normals.assign(mesh.vertices.size(), glm::vec3(0.0f));
  for (const std::vector<uint32_t>& tris : mesh.subMeshes) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
      if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) continue;
      // Left unnormalised: its length is twice the triangle's area, which gives larger triangles
      // more weight.
      const glm::vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      mesh.normals[a] += face;
      mesh.normals[b] += face;
      mesh.normals[c] += face;
    }
  }
  for (glm::vec3& n : mesh.normals) n = engine::Normalized(n);
}
