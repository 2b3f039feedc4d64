// TrailRenderer: a ribbon along the path its object travelled during the last `time` seconds of
// game time, fading toward its old end. Its width is widthMultiplier times the object's x scale, so
// scaling the object along x widens the trail (the snow trail follows the ball's size that way).
#pragma once

#include <deque>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"
#include "engine/render/Material.h"

namespace engine {

class TrailRenderer : public RenderComponent {
 public:
  TrailRenderer() : RenderComponent(RenderKind::Trail) {}

  struct Point {
    glm::vec3 position;
    double time;  // game time at which it was laid
  };

  float Time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }
  float WidthMultiplier() const { return _widthMultiplier; }
  void SetWidthMultiplier(float width) { _widthMultiplier = width; }
  std::shared_ptr<Material> SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  bool Emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }
  float MinVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }

  // Width drawn now: widthMultiplier times the object's world x scale.
  float CurrentWidth() const;
  const std::deque<Point>& Points() const { return _points; }
  void Clear() { _points.clear(); }

  // Records the object's position (a new point once it moved minVertexDistance away from the last
  // one, otherwise the head point follows it) and forgets points older than `time`.
  void Sample(double now);
  void LateUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("time", &TrailRenderer::_time);
    d.Field("widthMultiplier", &TrailRenderer::_widthMultiplier);
    d.Field("material", &TrailRenderer::_material);
    d.Field("color", &TrailRenderer::_color);
    d.Field("emitting", &TrailRenderer::_emitting);
    d.Field("minVertexDistance", &TrailRenderer::_minVertexDistance);
  }

 private:
  float _time = 5.0f;
  float _widthMultiplier = 1.0f;
  std::shared_ptr<Material> _material;
  glm::vec4 _color{1.0f};
  bool _emitting = true;
  float _minVertexDistance = 0.1f;
  std::deque<Point> _points;
  bool _headFollows = false;  // the newest point tracks the object until it is far enough
};

}  // namespace engine
