// MeshRenderer: material slots and per-renderer instances.
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::OnEnable() {
  // The object may have gained or lost a filter while this renderer was off; a document may have
  // set the slots directly.
  _meshKnown = false;
  NoteMaterials();
  FoldSingle();
  RenderComponent::OnEnable();
}

// The filter lookup runs once and its result is kept until _meshKnown is cleared. A filter's mesh
// wins; the renderer's own _mesh is used when there is no filter or the filter holds none.
const std::shared_ptr<Mesh>& MeshRenderer::DrawnMesh() {
  if (!_meshKnown) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    _drawnMesh = filter ? filter->SharedMesh() : nullptr;
    if (!_drawnMesh) _drawnMesh = _mesh;
    _meshKnown = true;
  }
  return _drawnMesh;
}

// Caches a raw, non-owning pointer to the first material and the slot count, so it must run again
// after every change to the slots. An empty list with _material set counts as one.
void MeshRenderer::NoteMaterials() const {
  if (_materials.empty()) {
    _firstMaterial = _material.get();
    _materialCount = _material ? 1 : 0;
    return;
  }
  _firstMaterial = _materials[0].get();
  _materialCount = _materials.size();
}

// Moves _material into slot 0 if that slot is missing or null; a filled slot 0 wins and _material
// is dropped.
void MeshRenderer::MergeSingle() const {
  if (!_material) return;
  if (_materials.empty())
    _materials.push_back(_material);
  else if (!_materials[0])
    _materials[0] = _material;
  _material.reset();
  NoteMaterials();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::SharedMaterials() const {
  MergeSingle();
  return _materials;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _material.reset();
  _materials = std::move(materials);
  // The new materials count as shared, so the next GetMaterial clones again.
  _instanced.assign(_materials.size(), false);
  NoteMaterials();
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  MergeSingle();
  return _materials.empty() ? nullptr : _materials[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  MergeSingle();
  if (_materials.empty()) _materials.resize(1);
  _materials[0] = std::move(material);
  // Growing keeps the other slots' flags; only slot 0 returns to shared.
  _instanced.resize(_materials.size(), false);
  _instanced[0] = false;
  NoteMaterials();
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
  MergeSingle();
  if (_materials.empty()) _materials.resize(1);
  _instanced.resize(_materials.size(), false);
  // Only the first call clones; later calls return the same instance.
  if (!_instanced[0]) {
    _materials[0] = _materials[0] ? _materials[0]->Clone() : std::make_shared<Material>();
    _instanced[0] = true;
  }
  NoteMaterials();
  return _materials[0];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials() {
  MergeSingle();
  _instanced.resize(_materials.size(), false);
  for (size_t i = 0; i < _materials.size(); ++i) {
    if (_instanced[i]) continue;
    _materials[i] = _materials[i] ? _materials[i]->Clone() : std::make_shared<Material>();
    _instanced[i] = true;
  }
  NoteMaterials();
  return _materials;
}

Material* MeshRenderer::MaterialForSubMesh(size_t subMesh) const {
  FoldSingle();
  if (_materials.empty()) return _material.get();
  // Sub-meshes past the list reuse the last material: with 2 slots, sub-mesh 5 gets slot 1.
  return _materials[subMesh < _materials.size() ? subMesh : _materials.size() - 1].get();
}

}  // namespace engine
