// Light: the scene's directional light (its direction is the object's forward) with the ambient
// light that fills the shadowed sides. The renderer uses the first active one; without any, a soft
// default light from above and behind the camera.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"

namespace engine {

class Light : public RenderComponent {
 public:
  Light() : RenderComponent(RenderKind::Light) {}

  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  glm::vec4 Ambient() const { return _ambient; }
  void SetAmbient(const glm::vec4& ambient) { _ambient = ambient; }
  // Direction the light travels, in world space.
  glm::vec3 Direction() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("color", &Light::_color);
    d.Field("intensity", &Light::_intensity);
    d.Field("ambient", &Light::_ambient);
  }

 private:
  glm::vec4 _color{1.0f, 0.97f, 0.92f, 1.0f};
  float _intensity = 1.0f;
  glm::vec4 _ambient{0.68f, 0.72f, 0.8f, 1.0f};
};

}  // namespace engine
