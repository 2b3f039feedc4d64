// UiImage: a rectangle filled with a colour, or with a sprite (texture asset path) tinted by it.
// A `Sliced` image ("imageType": "Sliced") draws its sprite in nine parts: `border` (left, bottom,
// right, top, in the sprite's pixels) marks the corners, which keep their size, and the edges and
// centre stretch to the rectangle; `borderScale` is canvas units per sprite pixel (0.5 for a sprite drawn at twice
// the size it shows). It catches touches by default, so an image over a button shields the button.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/assets/Describe.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class UiImageType { Simple, Sliced };

template <>
struct EnumTraits<UiImageType> {
  static constexpr EnumName<UiImageType> names[] = {{UiImageType::Simple, "Simple"},
                                                    {UiImageType::Sliced, "Sliced"}};
};

class UiImage : public UiGraphic {
 public:
  UiImage() : UiGraphic(true) {}

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string path) { SetUiValue(_sprite, std::move(path)); }
  UiImageType Type() const { return _type; }
  void SetType(UiImageType type) { SetUiValue(_type, type); }
  glm::vec4 Border() const { return _border; }
  void SetBorder(const glm::vec4& border) { SetUiValue(_border, border); }
  float BorderScale() const { return _borderScale; }
  void SetBorderScale(float scale) { SetUiValue(_borderScale, scale); }

  template <class D>
  static void Describe(D& d) {
    d.Field("color", &UiImage::_color);
    d.Field("sprite", &UiImage::_sprite);
    d.Field("imageType", &UiImage::_type);  // "type" names the component
    d.Field("border", &UiImage::_border);
    d.Field("borderScale", &UiImage::_borderScale);
    d.Field("raycastTarget", &UiImage::_raycastTarget);
  }

 private:
  std::string _sprite;
  UiImageType _type = UiImageType::Simple;
  glm::vec4 _border{0.0f};
  float _borderScale = 1.0f;
};

}  // namespace engine
