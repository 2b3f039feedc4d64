// MeshFilter: lazily created mesh for builders; keeps the object's renderers' filter lookup fresh.
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  if (!_mesh) {
    _mesh = std::make_shared<Mesh>();
    NotifyRenderers();
  }
  return _mesh;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  NotifyRenderers();
}

void MeshFilter::Awake() {
  _awake = true;
  NotifyRenderers();
}
void MeshFilter::OnDestroy() { NotifyRenderers(); }

void MeshFilter::NotifyRenderers() {
  if (!_awake) return;  // Awake tells them once the filter is in place
  for (const auto& c : GetGameObject().Components())
    if (auto* r = c->As<MeshRenderer>()) r->ForgetFilter();
}

}  // namespace engine
