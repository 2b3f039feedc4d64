// LineRenderer: a polyline drawn as a camera-facing ribbon of constant width through its points.
// Points are world positions (or local to the object when useWorldSpace is off). The texture either
// stretches once over the whole line or repeats once per unit of width along it.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"
#include "engine/render/Material.h"
#include "engine/render/RenderEnums.h"

namespace engine {

class LineRenderer : public RenderComponent {
 public:
  LineRenderer() : RenderComponent(RenderKind::Line) {}

  int PositionCount() const { return static_cast<int>(_positions.size()); }
  // Grows with points at the origin or drops points from the end.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin).
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  const std::vector<glm::vec3>& Positions() const { return _positions; }
  void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }

  float WidthMultiplier() const { return _widthMultiplier; }
  void SetWidthMultiplier(float width) { _widthMultiplier = width; }
  LineTextureMode TextureMode() const { return _textureMode; }
  void SetTextureMode(LineTextureMode mode) { _textureMode = mode; }
  std::shared_ptr<Material> SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  // The points in world space (applies the object's transform when not in world space; a loop
  // repeats the first point at the end).
  std::vector<glm::vec3> WorldPoints() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("positions", &LineRenderer::_positions);
    d.Field("widthMultiplier", &LineRenderer::_widthMultiplier);
    d.Field("textureMode", &LineRenderer::_textureMode);
    d.Field("material", &LineRenderer::_material);
    d.Field("color", &LineRenderer::_color);
    d.Field("useWorldSpace", &LineRenderer::_useWorldSpace);
    d.Field("loop", &LineRenderer::_loop);
  }

 private:
  std::vector<glm::vec3> _positions;
  float _widthMultiplier = 1.0f;
  LineTextureMode _textureMode = LineTextureMode::Stretch;
  std::shared_ptr<Material> _material;
  glm::vec4 _color{1.0f};
  bool _useWorldSpace = true;
  bool _loop = false;
};

}  // namespace engine
