// RoadMeshDrawerBase: what the two road mesh drawers share. It lays the path component's Bezier path
// through a point sequence and turns the sampled path into a solid road mesh shown on a separate
// "Road Mesh Holder" object at the world origin. The holder and the mesh are made on the first draw
// and reused by every later one; the holder is not a child of the drawer and outlives it.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/path/PathCreator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

class RoadMeshDrawerBase : public engine::Component {
 public:
  static constexpr const char* kHolderName = "Road Mesh Holder";

  // The vertex path of the path component (nullptr without one).
  const engine::VertexPath* Path() const;

  // Rebuilds the road from the path component's current path: holder and mesh components, then
  // materials, then the mesh. Nothing without a path component.
  void PathUpdated();

  engine::PathCreator* GetPathCreator() const { return _pathCreator.Get(); }
  void SetPathCreator(engine::PathCreator* path) { _pathCreator = path; }
  float RoadWidth() const { return _roadWidth; }
  void SetRoadWidth(float halfWidth) { _roadWidth = halfWidth; }
  float Thickness() const { return _thickness; }
  void SetThickness(float thickness) { _thickness = thickness; }
  bool FlattenSurface() const { return _flattenSurface; }
  void SetFlattenSurface(bool flatten) { _flattenSurface = flatten; }
  const std::shared_ptr<engine::Material>& RoadMaterial() const { return _roadMaterial; }
  void SetRoadMaterial(std::shared_ptr<engine::Material> m) { _roadMaterial = std::move(m); }
  const std::shared_ptr<engine::Material>& UndersideMaterial() const { return _undersideMaterial; }
  void SetUndersideMaterial(std::shared_ptr<engine::Material> m) { _undersideMaterial = std::move(m); }
  float TextureTiling() const { return _textureTiling; }
  void SetTextureTiling(float tiling) { _textureTiling = tiling; }

  engine::GameObject* MeshHolder() const { return _meshHolder.Get(); }
  void SetMeshHolder(engine::GameObject* holder) { _meshHolder = holder; }
  engine::MeshFilter* GetMeshFilter() const { return _meshFilter.Get(); }
  engine::MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }
  const std::shared_ptr<engine::Mesh>& GetMesh() const { return _mesh; }

  // The shared editor fields, described as members of the concrete drawer type.
  template <class Derived, class D>
  static void DescribeShared(D& d) {
    using B = RoadMeshDrawerBase;
    d.Field("pathCreator", static_cast<engine::Ref<engine::PathCreator> Derived::*>(&B::_pathCreator));
    d.Field("roadWidth", static_cast<float Derived::*>(&B::_roadWidth));
    d.Field("thickness", static_cast<float Derived::*>(&B::_thickness));
    d.Field("flattenSurface", static_cast<bool Derived::*>(&B::_flattenSurface));
    d.Field("roadMaterial", static_cast<std::shared_ptr<engine::Material> Derived::*>(&B::_roadMaterial));
    d.Field("undersideMaterial", static_cast<std::shared_ptr<engine::Material> Derived::*>(&B::_undersideMaterial));
    d.Field("textureTiling", static_cast<float Derived::*>(&B::_textureTiling));
    d.Field("meshHolder", static_cast<engine::Ref<engine::GameObject> Derived::*>(&B::_meshHolder));
  }

 protected:
  // Replaces the path with one through `points` and rebuilds; fewer than two points (or no path
  // component) leave the path and the road as they were.
  void DrawPoints(const std::vector<glm::vec3>& points);

 private:
  void AssignMeshComponents();
  void AssignMaterials();
  void CreateRoadMesh();

  engine::Ref<engine::PathCreator> _pathCreator;
  float _roadWidth = 0.4f;
  float _thickness = 0.15f;  // the editor offers 0 to 0.5
  bool _flattenSurface = false;
  std::shared_ptr<engine::Material> _roadMaterial;
  std::shared_ptr<engine::Material> _undersideMaterial;
  float _textureTiling = 1.0f;
  engine::Ref<engine::GameObject> _meshHolder;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  std::shared_ptr<engine::Mesh> _mesh;
};
