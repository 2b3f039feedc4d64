// LineRendererToMesh: once before its first frame, places a flat 2 x 2 square around each point of
// the polyline renderer on the same object and shows them on a new root object "LineRendererMesh";
// the polyline itself is left as it is. Nothing without a polyline.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

class LineRendererToMesh : public engine::Component {
 public:
  static constexpr const char* kObjectName = "LineRendererMesh";

  // Builds the squares of the renderer's points and the object showing them; returns that object.
  engine::GameObject* CreateMesh(const engine::LineRenderer& lineRenderer);

  const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }

  void Start() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("material", &LineRendererToMesh::_material);
  }

 private:
  std::shared_ptr<engine::Material> _material;
};
