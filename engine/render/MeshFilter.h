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
  const std::shared_ptr<Mesh>& SharedMeshRef() const { return _mesh; }  // without a copy
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // The held mesh; an empty one is created when none is set, so builders can fill it at once.
  std::shared_ptr<Mesh> GetMesh();

  // Tell the renderers of the object that its filters changed (they keep the mesh they draw).
  void Awake() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("mesh", &MeshFilter::_mesh);
  }

 private:
  void NotifyRenderers();
  std::shared_ptr<Mesh> _mesh;
  bool _awake = false;
};

}  // namespace engine
