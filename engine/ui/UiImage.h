// UiImage: a rectangle filled with a colour, or with a sprite (texture asset path) tinted by it.
// It catches touches by default, so an image over a button shields the button.
#pragma once

#include <string>

#include "engine/ui/UiChanges.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage : public UiGraphic {
 public:
  UiImage() : UiGraphic(true) {}

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string path) { SetUiValue(_sprite, std::move(path)); }

  template <class D>
  static void Describe(D& d) {
    d.Field("color", &UiImage::_color);
    d.Field("sprite", &UiImage::_sprite);
    d.Field("raycastTarget", &UiImage::_raycastTarget);
  }

 private:
  std::string _sprite;
};

}  // namespace engine
