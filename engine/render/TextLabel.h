// TextLabel: a line (or lines) of text drawn with the engine font. World-space labels stand at the
// object's position, `fontSize` metres tall per line, turned to face the camera (or along the object
// when faceCamera is off); screen-space labels are drawn at the object's projected position,
// `fontSize` pixels tall, over the 3D scene.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"
#include "engine/render/RenderEnums.h"

namespace engine {

class TextLabel : public RenderComponent {
 public:
  TextLabel() : RenderComponent(RenderKind::Label) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  bool WorldSpace() const { return _worldSpace; }
  void SetWorldSpace(bool world) { _worldSpace = world; }
  bool FaceCamera() const { return _faceCamera; }
  void SetFaceCamera(bool face) { _faceCamera = face; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  // Dark rim around the glyphs, in fractions of the font size (0: none); keeps text readable on snow.
  float Outline() const { return _outline; }
  void SetOutline(float outline) { _outline = outline; }

  template <class D>
  static void Describe(D& d) {
    d.Field("text", &TextLabel::_text);
    d.Field("fontSize", &TextLabel::_fontSize);
    d.Field("color", &TextLabel::_color);
    d.Field("worldSpace", &TextLabel::_worldSpace);
    d.Field("faceCamera", &TextLabel::_faceCamera);
    d.Field("alignment", &TextLabel::_alignment);
    d.Field("outline", &TextLabel::_outline);
  }

 private:
  std::string _text;
  float _fontSize = 1.0f;
  glm::vec4 _color{1.0f};
  bool _worldSpace = true;
  bool _faceCamera = true;
  TextAlignment _alignment = TextAlignment::Center;
  float _outline = 0.0f;
};

}  // namespace engine
