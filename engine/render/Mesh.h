// Mesh: CPU-side triangle mesh with sub-meshes (one index list per material slot). Renderers upload
// it to the GPU when its version changes; builders refill one Mesh object instead of making new ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  std::vector<glm::vec4> colors;               // optional, per vertex
  std::vector<std::vector<uint32_t>> subMeshes;  // triangle lists

  void Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    subMeshes.clear();
    MarkChanged();
  }
  size_t SubMeshCount() const { return subMeshes.size(); }
  size_t IndexCount() const {
    size_t n = 0;
    for (auto& s : subMeshes) n += s.size();
    return n;
  }
  // Tells renderers that the contents changed (they upload again).
  void MarkChanged() { ++_version; }
  uint64_t Version() const { return _version; }

  // A sphere around the vertices' box (centre, radius; radius < 0 without vertices), worked out
  // once per version, so that the many renderers of one mesh share it.
  glm::vec4 LocalSphere() const {
    if (_sphereVersion != _version) {
      _sphere = glm::vec4(0, 0, 0, -1);
      if (!vertices.empty()) {
        glm::vec3 lo = vertices[0], hi = lo;
        for (const glm::vec3& v : vertices) {
          lo = glm::min(lo, v);
          hi = glm::max(hi, v);
        }
        _sphere = glm::vec4((lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f);
      }
      _sphereVersion = _version;
    }
    return _sphere;
  }

 private:
  uint64_t _version = 1;
  mutable uint64_t _sphereVersion = 0;
  mutable glm::vec4 _sphere{0.0f};
};

}  // namespace engine
