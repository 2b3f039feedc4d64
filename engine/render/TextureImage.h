// Texture images: PNG/JPEG files under the asset root ("Textures/Snow" → Textures/Snow.png), decoded
// to RGBA with stb_image, bottom row first (texture coordinate v = 0 at the bottom of the picture).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Result.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Tries the path as given, then with .png and .jpg; the error names the path and what failed.
Result<Image> LoadTextureImage(std::string_view path);
// The picture's width and height at `path` (found as LoadTextureImage finds it), read from the
// file's header without decoding it.
Result<glm::ivec2> TextureImageSize(std::string_view path);
// Decodes one image file to RGBA, top row first unless `bottomFirst`; the error names the file.
Result<Image> DecodeImageFile(const std::string& file, bool bottomFirst = false);

}  // namespace engine
