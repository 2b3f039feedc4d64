// MeshFilter: lazily created mesh for builders.
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  if (!_mesh) _mesh = std::make_shared<Mesh>();
  return _mesh;
}

}  // namespace engine
