// Textures and sprites as assets. A Texture2D is a PNG (or JPEG) file under the asset root
// ("Textures/Ui" names Textures/Ui.png), decoded once and kept with its path, which is also how
// the GPU backend finds it. A Sprite is a rectangle of a texture, in pixels from the picture's top
// left, with its normalised texture coordinates worked out; a sprite sheet names several.
//   {"$type": "Sprite", "texture": "Textures/Ui", "rect": [0, 0, 64, 64]}
//   {"$type": "SpriteSheet", "texture": "Textures/Ui",
//    "sprites": [{"name": "Knob", "rect": [0, 0, 64, 64]}, ...]}
// A texture path itself also loads as one sprite covering the whole picture. Errors name the file
// and what is wrong: a missing file, a picture that does not decode, a rectangle outside its texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Result.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

class Texture2D {
 public:
  // Decodes `file`; the error names it and says why it does not decode.
  static Result<std::shared_ptr<Texture2D>> LoadFile(const std::string& file);

  int Width() const { return _image.width; }
  int Height() const { return _image.height; }
  const Image& Pixels() const { return _image; }  // rows top to bottom
  // The asset path (what materials and UI images name), set when loaded through the database.
  const std::string& Path() const { return _path; }
  void SetPath(std::string path) { _path = std::move(path); }

 private:
  Image _image;
  std::string _path;
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  glm::ivec4 rect{0};          // x, y (from the top), width, height in pixels
  glm::vec4 uv{0, 0, 1, 1};    // u0, v0, u1, v1 (v from the top)
};

// The record a sprite or sprite-sheet document holds, before its texture is looked up.
struct SpriteRecord {
  std::string texture;
  glm::vec4 rect{0.0f};
  template <class D>
  static void Describe(D& d) {
    d.Field("texture", &SpriteRecord::texture);
    d.Field("rect", &SpriteRecord::rect);
  }
};
struct SpriteSheetEntry {
  std::string name;
  glm::vec4 rect{0.0f};
  template <class D>
  static void Describe(D& d) {
    d.Field("name", &SpriteSheetEntry::name);
    d.Field("rect", &SpriteSheetEntry::rect);
  }
};
struct SpriteSheetRecord {
  std::string texture;
  std::vector<SpriteSheetEntry> sprites;
  template <class D>
  static void Describe(D& d) {
    d.Field("texture", &SpriteSheetRecord::texture);
    d.Field("sprites", &SpriteSheetRecord::sprites);
  }
};

// The sprite at `path`: a "Sprite" document, or a texture taken whole. The error says why not.
Result<std::shared_ptr<Sprite>> LoadSprite(AssetDatabase& assets, std::string_view path);
// Every sprite at `path`: a sheet's sprites in order, a sprite document's one, a texture's one;
// an empty list where the path holds no sprites (or they cannot be made: `error` says why).
std::vector<std::shared_ptr<Sprite>> LoadSpriteAll(AssetDatabase& assets, std::string_view path,
                                                   std::string* error = nullptr);
// `rect` of `texture` as a sprite, or the error naming `source` when it leaves the picture.
Result<std::shared_ptr<Sprite>> MakeSprite(const std::shared_ptr<Texture2D>& texture, glm::vec4 rect,
                                           std::string name, const std::string& source);

// The ".png" and ".jpg" texture loaders and the sprite document types.
void RegisterSpriteTypes(TypeRegistry& registry);

}  // namespace engine
