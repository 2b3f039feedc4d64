// BlobShadow: a soft dark disc on the ground under the object (the character, the snowball), the
// cheap stand-in for a real shadow. It lies at groundHeight, scaled by the object's x scale, and
// fades as the object rises above the ground. An object sunk deeper than kSunkDepth below the
// ground (into the sea) casts none.
#pragma once

#include "engine/render/RenderComponent.h"

namespace engine {

class BlobShadow : public RenderComponent {
 public:
  BlobShadow() : RenderComponent(RenderKind::Shadow) {}

  static constexpr float kSunkDepth = 0.25f;

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  float GroundHeight() const { return _groundHeight; }
  void SetGroundHeight(float y) { _groundHeight = y; }
  // Opacity at the object's current height (full on the ground, none `fadeHeight` above it or
  // sunk more than kSunkDepth below it).
  float OpacityAtHeight(float height) const;

  template <class D>
  static void Describe(D& d) {
    d.Field("radius", &BlobShadow::_radius);
    d.Field("opacity", &BlobShadow::_opacity);
    d.Field("groundHeight", &BlobShadow::_groundHeight);
    d.Field("fadeHeight", &BlobShadow::_fadeHeight);
  }

 private:
  float _radius = 0.5f;
  float _opacity = 0.35f;
  float _groundHeight = 0.0f;
  float _fadeHeight = 6.0f;
};

}  // namespace engine
