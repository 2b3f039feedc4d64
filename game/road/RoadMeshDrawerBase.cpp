// RoadMeshDrawerBase: holder set-up, materials and the mesh rebuild.
#include "game/road/RoadMeshDrawerBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/road/RoadMeshBuilder.h"

const engine::VertexPath* RoadMeshDrawerBase::Path() const {
  engine::PathCreator* path = _pathCreator.Get();
  return path ? &path->Path() : nullptr;
}

void RoadMeshDrawerBase::DrawPoints(const std::vector<glm::vec3>& points) {
  engine::PathCreator* path = _pathCreator.Get();
  if (!path || points.size() < engine::BezierPath::kMinAnchors) return;
  if (!path->SetPoints(points).Ok()) return;  // e.g. a non-finite point: keep the previous road
  PathUpdated();
}

void RoadMeshDrawerBase::PathUpdated() {
  if (!_pathCreator) return;
  AssignMeshComponents();
  AssignMaterials();
  CreateRoadMesh();
}

void RoadMeshDrawerBase::AssignMeshComponents() {
  if (!_meshHolder) _meshHolder = engine::CreateGameObject(kHolderName);
  engine::GameObject& holder = *_meshHolder;
  // The mesh is built in world coordinates: the holder must not move it.
  engine::Transform& t = holder.GetTransform();
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetPosition(glm::vec3(0.0f));
  t.SetLocalScale(glm::vec3(1.0f));

  engine::MeshFilter* filter = holder.GetComponent<engine::MeshFilter>();
  if (!filter) filter = holder.AddComponent<engine::MeshFilter>();
  engine::MeshRenderer* renderer = holder.GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = holder.AddComponent<engine::MeshRenderer>();
  _meshFilter = filter;
  _meshRenderer = renderer;

  if (!_mesh) {
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->name = "Road Mesh";
  }
  filter->SetSharedMesh(_mesh);
}

void RoadMeshDrawerBase::AssignMaterials() {
  if (!_roadMaterial || !_undersideMaterial) return;
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!renderer) return;
  renderer->SetSharedMaterials({_roadMaterial, _undersideMaterial, _undersideMaterial});
  // The shared material itself: every road drawn with it shares the tiling.
  _roadMaterial->SetTextureScale(glm::vec2(1.0f, _textureTiling));
}

void RoadMeshDrawerBase::CreateRoadMesh() {
  RoadMeshBuilder::Build(_pathCreator->Path(), _roadWidth, _thickness, _flattenSurface, *_mesh);
}
