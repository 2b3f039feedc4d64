// OutlineSettings: the outline drawn around the objects of one layer (the player's character and
// snowball by default), so that they stay visible behind blocks and bridges. A data asset,
// "Settings/Outline" ({"$type": "OutlineSettings", ...}); overridable like any data asset
// (--set OutlineSettings.Enabled=false, ?set= in the browser).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {

struct OutlineSettings {
  static constexpr std::string_view kPath = "Settings/Outline";

  bool Enabled = true;
  glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};  // rgba; alpha scales the whole outline
  float Width = 4.0f;                        // pixels on a 960-pixel-tall screen (scaled with it)
  int Layer = 8;                             // GameObject layer of the outlined objects

  template <class D>
  static void Describe(D& d) {
    d.Field("Enabled", &OutlineSettings::Enabled);
    d.Field("Color", &OutlineSettings::Color);
    d.Field("Width", &OutlineSettings::Width);
    d.Field("Layer", &OutlineSettings::Layer);
  }
};

}  // namespace engine
