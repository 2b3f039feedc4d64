// LineRendererToMesh: squares mesh on a new object.
#include "game/road/LineRendererToMesh.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/road/LineMeshBuilder.h"

// Start hands the polyline on the same object to CreateMesh, which fills a new mesh and gives it
// to a filter on a new object, next to a renderer with this component's material.
engine::GameObject* LineRendererToMesh::CreateMesh(const engine::LineRenderer& lineRenderer) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Line Squares";
  LineMeshBuilder::BuildSquares(lineRenderer.Positions(), *mesh);
  engine::GameObject* go = engine::CreateGameObject(kObjectName);
  go->AddComponent<engine::MeshRenderer>()->SetMaterial(_material);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  return go;
}

// The returned object is not kept, so a further CreateMesh call adds another object instead of
// refilling this one.
void LineRendererToMesh::Start() {
  if (engine::LineRenderer* lr = GetComponent<engine::LineRenderer>()) CreateMesh(*lr);
}
