// MeshFilter: holds the mesh that the MeshRenderer of the same object draws. The mesh is shared
// (a built-in "Meshes/Box" or a mesh a builder fills in place); changing it is seen at the next frame.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
  // The held mesh; an empty one is created when none is set, so builders can fill it at once.
  std::shared_ptr<Mesh> GetMesh();

  template <class D>
  static void Describe(D& d) {
    d.Field("mesh", &MeshFilter::_mesh);
  }

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
