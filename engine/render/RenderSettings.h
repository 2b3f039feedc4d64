// RenderSettings: the look around the scene — the sky gradient behind everything and the distance
// fog that blends far surfaces into the horizon colour. The renderer uses the first active one, or
// the defaults below (a bright day sky).
#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"

namespace engine {

class RenderSettings : public RenderComponent {
 public:
  RenderSettings() : RenderComponent(RenderKind::Settings) {}

  glm::vec4 SkyTop() const { return _skyTop; }
  void SetSkyTop(const glm::vec4& c) { _skyTop = c; }
  glm::vec4 SkyHorizon() const { return _skyHorizon; }
  void SetSkyHorizon(const glm::vec4& c) { _skyHorizon = c; }
  glm::vec4 FogColor() const { return _fogColor; }
  void SetFogColor(const glm::vec4& c) { _fogColor = c; }
  float FogStart() const { return _fogStart; }  // metres from the camera
  float FogEnd() const { return _fogEnd; }
  void SetFogRange(float start, float end) {
    _fogStart = start;
    _fogEnd = end;
  }
  bool FogEnabled() const { return _fog; }
  void SetFogEnabled(bool fog) { _fog = fog; }

  template <class D>
  static void Describe(D& d) {
    d.Field("skyTop", &RenderSettings::_skyTop);
    d.Field("skyHorizon", &RenderSettings::_skyHorizon);
    d.Field("fogColor", &RenderSettings::_fogColor);
    d.Field("fogStart", &RenderSettings::_fogStart);
    d.Field("fogEnd", &RenderSettings::_fogEnd);
    d.Field("fog", &RenderSettings::_fog);
  }

 private:
  glm::vec4 _skyTop{0.36f, 0.64f, 0.95f, 1.0f};
  glm::vec4 _skyHorizon{0.82f, 0.92f, 1.0f, 1.0f};
  glm::vec4 _fogColor{0.82f, 0.92f, 1.0f, 1.0f};
  float _fogStart = 40.0f;
  float _fogEnd = 140.0f;
  bool _fog = true;
};

}  // namespace engine
