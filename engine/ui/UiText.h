// UiText: a text drawn inside its rectangle, `fontSize` canvas units per line, with an alignment.
// It lets touches through by default.
#pragma once

#include <string>

#include "engine/ui/UiChanges.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiTextAlignment.h"

namespace engine {

class UiText : public UiGraphic {
 public:
  UiText() : UiGraphic(false) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { SetUiValue(_text, std::move(text)); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { SetUiValue(_fontSize, size); }
  UiTextAlignment Alignment() const { return _alignment; }
  void SetAlignment(UiTextAlignment alignment) { SetUiValue(_alignment, alignment); }

  template <class D>
  static void Describe(D& d) {
    d.Field("text", &UiText::_text);
    d.Field("fontSize", &UiText::_fontSize);
    d.Field("color", &UiText::_color);
    d.Field("alignment", &UiText::_alignment);
    d.Field("raycastTarget", &UiText::_raycastTarget);
  }

 private:
  std::string _text;
  float _fontSize = 32.0f;
  UiTextAlignment _alignment = UiTextAlignment::MiddleCenter;
};

}  // namespace engine
