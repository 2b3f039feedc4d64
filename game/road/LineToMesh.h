// LineToMesh: once before its first frame, raises a vertical band of fixed height along the points
// of the polyline renderer on the same object and shows it on that object, which is moved to the
// world origin so the band's coordinates are world coordinates. Nothing without a polyline.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

class LineToMesh : public engine::Component {
 public:
  // The band along the renderer's points as stored (no points: an empty mesh).
  std::shared_ptr<engine::Mesh> CreateMesh(const engine::LineRenderer& lineRenderer) const;

  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
  engine::MeshFilter* GetMeshFilter() const { return _meshFilter.Get(); }
  engine::MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }

  void Start() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("height", &LineToMesh::_height);
    d.Field("material", &LineToMesh::_material);
  }

 private:
  float _height = 1.0f;
  std::shared_ptr<engine::Material> _material;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};
