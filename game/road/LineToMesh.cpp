// LineToMesh: band mesh on the polyline's own object.
#include "game/road/LineToMesh.h"

#include "engine/core/Transform.h"
#include "game/road/LineMeshBuilder.h"

// Start builds the band from the polyline's points and the current height, then attaches it to the
// component's own object and resets that object's transform. Height and material are read at that
// moment; setting them later does not change the band already shown.
std::shared_ptr<engine::Mesh> LineToMesh::CreateMesh(const engine::LineRenderer& lineRenderer) const {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Line Band";
  LineMeshBuilder::BuildBand(lineRenderer.Positions(), _height, *mesh);
  return mesh;
}

void LineToMesh::Start() {
  engine::LineRenderer* lr = GetComponent<engine::LineRenderer>();
  if (!lr) return;
  engine::GameObject& go = GetGameObject();
  engine::MeshFilter* filter = go.AddComponent<engine::MeshFilter>();
  engine::MeshRenderer* renderer = go.AddComponent<engine::MeshRenderer>();
  _meshFilter = filter;
  _meshRenderer = renderer;
  renderer->SetMaterial(_material);
  filter->SetSharedMesh(CreateMesh(*lr));
  engine::Transform& t = GetTransform();
  t.SetPosition(glm::vec3(0.0f));
  // glm::quat takes w first, so this is the identity rotation.
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
}
