// Texture images through stb_image.
#include "engine/render/TextureImage.h"

#include <cstdio>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO_WARNINGS
#include <stb/stb_image.h>

#include "engine/render/RenderAssets.h"

namespace engine {

// Finds a texture's file by trying candidate names and turns it into an RGBA image, or reads just
// its dimensions. LoadTextureImage and TextureImageSize resolve the path through the same search,
// so they agree on the file; a failed search or decode comes back as an error naming the path or
// file.
Result<Image> DecodeImageFile(const std::string& file, bool bottomFirst) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return MakeError("texture '" + file + "': no such file");
  // The flip flag is stb_image state that outlasts the call, so it is set both ways each time;
  // otherwise one bottom-first load would flip later top-first ones.
  stbi_set_flip_vertically_on_load(bottomFirst ? 1 : 0);
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels keeps the copy below right for grey and RGB files too: 2 by 3 pixels
  // give 24 bytes.
  unsigned char* pixels = stbi_load_from_file(f, &w, &h, &channels, 4);
  std::fclose(f);
  if (!pixels) return MakeError("texture '" + file + "': cannot decode (" + stbi_failure_reason() + ")");
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  return image;
}

namespace {

// The file that holds the picture at `path`: as given, then with .png and .jpg.
Result<std::string> TextureFile(std::string_view path) {
  for (std::string_view ext : {"", ".png", ".jpg"}) {
    std::string file = RenderAssetFile(path, ext);
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
      std::fclose(f);
      return file;
    }
  }
  return MakeError("texture '" + std::string(path) + "': no .png or .jpg file under " + RenderAssetRoot());
}

}  // namespace

Result<Image> LoadTextureImage(std::string_view path) {
  Result<std::string> file = TextureFile(path);
  if (!file) return file.TakeError();
  return DecodeImageFile(file.Value(), true);
}

Result<glm::ivec2> TextureImageSize(std::string_view path) {
  Result<std::string> file = TextureFile(path);
  if (!file) return file.TakeError();
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(file.Value().c_str(), &w, &h, &channels))
    return MakeError("texture '" + file.Value() + "': cannot decode (" + stbi_failure_reason() + ")");
  return glm::ivec2(w, h);
}

}  // namespace engine
