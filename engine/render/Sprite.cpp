// Textures and sprites: decoding, rectangle checks, and the loaders the asset database uses.
#include "engine/render/Sprite.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/TextureImage.h"

namespace engine {

// Turns picture files and sprite documents into shared textures and sprites. LoadSprite and
// LoadSpriteAll get the texture through the asset database, fill in its path if it has none, and
// leave the rectangle checks and texture coordinates to MakeSprite. Failures come back as error
// results, which LoadSpriteAll turns into an empty list and an optional message.
// RegisterSpriteTypes supplies the loaders and record types these lookups rely on.
Result<std::shared_ptr<Texture2D>> Texture2D::LoadFile(const std::string& file) {
  Result<Image> image = DecodeImageFile(file);
  if (!image) return image.TakeError();
  auto texture = std::make_shared<Texture2D>();
  texture->_image = std::move(image.Value());
  return texture;
}

Result<std::shared_ptr<Sprite>> MakeSprite(const std::shared_ptr<Texture2D>& texture, glm::vec4 rect,
                                           std::string name, const std::string& source) {
  const int w = texture->Width(), h = texture->Height();
  // %g keeps whole numbers short in the messages: 64 prints as 64, not 64.000000.
  auto text = [](float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return std::string(buffer);
  };
  std::string shown(1, '[');
  shown += text(rect.x) + ", " + text(rect.y) + ", " + text(rect.z) + ", " + text(rect.w) + "]";
  // Infinity equals its own floor, so the whole-number test alone would let it through.
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(rect[i]) || rect[i] != std::floor(rect[i]))
      return MakeError(source + ": sprite '" + name + "' rect " + shown + ": expected whole pixels");
  if (rect.z <= 0 || rect.w <= 0)
    return MakeError(source + ": sprite '" + name + "' rect " + shown + ": width and height must be above 0");
  // The far edge may touch the border: in a texture 128 wide, x 64 with width 64 passes and width
  // 65 fails.
  if (rect.x < 0 || rect.y < 0 || rect.x + rect.z > static_cast<float>(w) || rect.y + rect.w > static_cast<float>(h))
    return MakeError(source + ": sprite '" + name + "' rect " + shown + " lies outside its " + std::to_string(w) +
                     " x " + std::to_string(h) + " texture '" + texture->Path() + "'");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = texture;
  // The conversion is exact, since the checks above leave only whole numbers inside the texture.
  sprite->rect = glm::ivec4(rect);
  // These are two corners, not a corner and a size: rect (64, 0, 64, 32) in a 128 x 64 texture
  // gives (0.5, 0, 1, 0.5).
  sprite->uv = glm::vec4(rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h);
  return sprite;
}

namespace {

Result<std::shared_ptr<Texture2D>> TextureOf(AssetDatabase& assets, const std::string& path, const std::string& source) {
  // Caught before the database is asked, so that the message points at the member left blank.
  if (path.empty()) return MakeError(source + ": member 'texture': expected a texture path, got nothing");
  auto texture = assets.LoadChecked<Texture2D>(path);
  if (!texture) return MakeError(source + ": member 'texture': " + texture.ErrorMessage());
  // Only an empty path is filled in; a texture that already has one keeps it.
  if (texture.Value()->Path().empty()) texture.Value()->SetPath(path);
  return texture.Value();
}

std::string LastName(std::string_view path) {
  // "Textures/Ui" gives "Ui"; a path without a slash is returned whole.
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Result<std::shared_ptr<Sprite>> LoadSprite(AssetDatabase& assets, std::string_view path) {
  // A picture wins over a sprite document at the same path, since the document is read only when
  // neither extension exists.
  if (assets.Exists(path, ".png") || assets.Exists(path, ".jpg")) {  // a picture taken whole
    auto texture = assets.LoadChecked<Texture2D>(path);
    if (!texture) return texture.TakeError();
    const auto& t = texture.Value();
    if (t->Path().empty()) t->SetPath(std::string(path));
    return MakeSprite(t, glm::vec4(0, 0, t->Width(), t->Height()), LastName(path), t->Path());
  }
  auto record = assets.LoadChecked<SpriteRecord>(path);
  if (!record) return record.TakeError();
  const std::string source = assets.FileFor(path, ".json");
  auto texture = TextureOf(assets, record.Value()->texture, source);
  if (!texture) return texture.TakeError();
  return MakeSprite(texture.Value(), record.Value()->rect, LastName(path), source);
}

std::vector<std::shared_ptr<Sprite>> LoadSpriteAll(AssetDatabase& assets, std::string_view path, std::string* error) {
  std::vector<std::shared_ptr<Sprite>> out;
  // Returns a fresh empty list, so one bad entry drops the sprites already made: if the third of
  // four fails, the caller gets none. On success the error string is left untouched.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::vector<std::shared_ptr<Sprite>>{};
  };
  // A path that does not load as a sheet is not reported yet; it is tried as a single sprite
  // below, and that attempt supplies the error.
  if (auto sheet = assets.LoadChecked<SpriteSheetRecord>(path)) {
    const std::string source = assets.FileFor(path, ".json");
    auto texture = TextureOf(assets, sheet.Value()->texture, source);
    if (!texture) return fail(texture.ErrorMessage());
    for (const SpriteSheetEntry& entry : sheet.Value()->sprites) {
      auto sprite = MakeSprite(texture.Value(), entry.rect, entry.name, source);
      if (!sprite) return fail(sprite.ErrorMessage());
      out.push_back(sprite.Value());
    }
    return out;
  }
  auto one = LoadSprite(assets, path);
  if (!one) return fail(one.ErrorMessage());
  out.push_back(one.Value());
  return out;
}

void RegisterSpriteTypes(TypeRegistry& registry) {
  for (const char* extension : {".png", ".jpg"})
    registry.Loader<Texture2D>(extension, [](const std::string& file) { return Texture2D::LoadFile(file); });
  registry.Data<SpriteRecord>("Sprite");
  registry.Data<SpriteSheetRecord>("SpriteSheet");
}

}  // namespace engine
