// MeshRenderer: draws the mesh of the object's MeshFilter (or its own "mesh" when the object has no
// filter) with one material per sub-mesh; a sub-mesh past the last material uses the last one.
// Shared materials are the assets themselves; GetMaterial gives this renderer its own copy, made
// once, so colour changes stay local. Drawing switches with the component's enabled flag.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public RenderComponent {
 public:
  MeshRenderer() : RenderComponent(RenderKind::Mesh) {}

  // The materials as assigned (shared with other renderers).
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const;
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> SharedMaterial() const;  // the first, or nullptr
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Assigning a material replaces the first slot (the renderer's own instance is dropped).
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // This renderer's own instance of the first material: copied from the shared one on first use
  // (a plain white material when none is set) and kept in the first slot from then on.
  std::shared_ptr<Material> GetMaterial();
  // Own instances of every slot, made the same way.
  const std::vector<std::shared_ptr<Material>>& GetMaterials();
  // The material drawn for a sub-mesh (last slot for sub-meshes past the end), nullptr if none.
  Material* MaterialForSubMesh(size_t subMesh) const;
  // Slot `slot` (< MaterialCount()) as assigned, without building the slot list.
  const std::shared_ptr<Material>& SharedMaterialAt(size_t slot) const {
    FoldSingle();
    return _materials.empty() ? _material : _materials[slot];
  }

  // Mesh drawn when the object has no MeshFilter (scenes may name it on the renderer itself).
  std::shared_ptr<Mesh> FallbackMesh() const { return _mesh; }
  const std::shared_ptr<Mesh>& FallbackMeshRef() const { return _mesh; }  // without a copy
  void SetFallbackMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    ForgetFilter();
  }

  // Whether this renderer drops a blob shadow is up to BlobShadow; this only hides it from the camera.
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  // The mesh drawn: the one of the object's (first) MeshFilter, else the fallback mesh. Looked up
  // once and kept until a filter of the object joins, leaves or changes its mesh, so that drawing
  // neither searches the object's components nor visits the filter every frame.
  const std::shared_ptr<Mesh>& DrawnMesh();
  // The first material slot and the slot count, kept beside the renderer for drawing.
  Material* FirstMaterial() const {
    FoldSingle();
    return _firstMaterial;
  }
  size_t MaterialCount() const {
    FoldSingle();
    return _materialCount;
  }

  void OnEnable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("materials", &MeshRenderer::_materials);
    d.Field("material", &MeshRenderer::_material);
    d.Field("mesh", &MeshRenderer::_mesh);
    d.Field("visible", &MeshRenderer::_visible);
  }

 private:
  friend class MeshFilter;
  // Puts "material" into the first slot of the list (making the list when it is empty): for
  // callers that want the list itself.
  void MergeSingle() const;
  // The same without making a list: a renderer with only "material" (as most templates give)
  // draws it as its one slot, and many renderers share it without a list each.
  void FoldSingle() const {
    if (!_material) return;
    if (_materials.empty()) {
      _firstMaterial = _material.get();
      _materialCount = 1;
      return;
    }
    MergeSingle();
  }
  void ForgetFilter() {
    _meshKnown = false;
    MarkStale();
  }
  void NoteMaterials() const;

  // "material" from a document is folded into the first slot of "materials" on first use; while
  // "materials" is empty it stands as the only slot, and the list is made only when asked for.
  mutable std::vector<std::shared_ptr<Material>> _materials;
  mutable std::shared_ptr<Material> _material;
  std::vector<bool> _instanced;  // slot holds this renderer's own copy
  std::shared_ptr<Mesh> _mesh;
  bool _visible = true;
  std::shared_ptr<Mesh> _drawnMesh;
  bool _meshKnown = false;
  mutable Material* _firstMaterial = nullptr;
  mutable size_t _materialCount = 0;
};

}  // namespace engine
