// Material: how a surface looks — colour, an optional texture with its scale and offset, lit or
// unlit, opaque or blended. A material asset is shared by every renderer that names it; a renderer
// that needs its own colour asks for an instance (MeshRenderer::GetMaterial) and leaves the asset alone.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(glm::vec4 color) : _color(color) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // Base colour (rgba); multiplies the texture and the vertex colours.
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }

  // Asset path of the main texture ("Textures/Snow"), empty for none.
  const std::string& TexturePath() const { return _texture; }
  void SetTexturePath(std::string path) { _texture = std::move(path); }
  // Repeats of the main texture per unit of texture coordinate, and its shift.
  glm::vec2 TextureScale() const { return _textureScale; }
  void SetTextureScale(const glm::vec2& scale) { _textureScale = scale; }
  glm::vec2 TextureOffset() const { return _textureOffset; }
  void SetTextureOffset(const glm::vec2& offset) { _textureOffset = offset; }

  // Lit surfaces take the directional light and ambient; unlit ones show their colour as is.
  bool Lit() const { return _lit; }
  void SetLit(bool lit) { _lit = lit; }
  // Blended surfaces are drawn after the opaque ones, back to front, without writing depth.
  bool Transparent() const { return _transparent; }
  void SetTransparent(bool transparent) { _transparent = transparent; }
  // Fog applies unless switched off (sky decorations, effects).
  bool Fog() const { return _fog; }
  void SetFog(bool fog) { _fog = fog; }

  // A separate copy with the same settings (a renderer's own instance).
  std::shared_ptr<Material> Clone() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("name", &Material::_name);
    d.Field("color", &Material::_color);
    d.Field("texture", &Material::_texture);
    d.Field("textureScale", &Material::_textureScale);
    d.Field("textureOffset", &Material::_textureOffset);
    d.Field("lit", &Material::_lit);
    d.Field("transparent", &Material::_transparent);
    d.Field("fog", &Material::_fog);
  }

 private:
  std::string _name;
  glm::vec4 _color{1.0f};
  std::string _texture;
  glm::vec2 _textureScale{1.0f};
  glm::vec2 _textureOffset{0.0f};
  bool _lit = true;
  bool _transparent = false;
  bool _fog = true;
};

}  // namespace engine
