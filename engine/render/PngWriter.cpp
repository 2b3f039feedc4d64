// PNG writing through stb_image_write.
#include "engine/render/PngWriter.h"

#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

// Accepts only a picture whose buffer holds exactly four bytes per pixel, encodes it under a
// temporary name and renames the result, deleting the temporary file when either step fails. The
// companion check compares each later pixel with the first one.
Status WritePng(const std::string& path, const Image& image) {
  // The signs are tested first because a negative size cast to size_t would become huge. A 2 by 3
  // image needs 2 * 3 * 4 = 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return MakeError("screenshot '" + path + "': image has no pixels or a wrong size");
  const std::string temp = path + ".tmp";
  if (!stbi_write_png(temp.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    std::remove(temp.c_str());
    return MakeError("screenshot '" + path + "': cannot write the file");
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return MakeError("screenshot '" + path + "': cannot move the file into place");
  }
  return {};
}

bool IsUniform(const Image& image) {
  // Less than one whole pixel counts as uniform, which also keeps the loop from reading a first
  // pixel that does not exist.
  if (image.rgba.size() < 4) return true;
  for (size_t i = 4; i < image.rgba.size(); i += 4)
    if (std::memcmp(&image.rgba[i], &image.rgba[0], 4) != 0) return false;
  return true;
}

}  // namespace engine
