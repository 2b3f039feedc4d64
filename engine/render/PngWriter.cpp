// PNG writing through stb_image_write.
#include "engine/render/PngWriter.h"

#include <cstring>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/platform/AtomicFile.h"

namespace engine {

// Encodes an RGBA image to PNG in memory before any file is touched, so an encoding failure never
// reaches the disk, and tells whether an image is one flat colour.
Status WritePng(const std::string& path, const Image& image) {
  // Widened to size_t before multiplying, so large dimensions do not overflow int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return MakeError("screenshot '" + path + "': image has no pixels or a wrong size");
  // Encoded in memory, then written like every other file of ours (unique temporary, flushed,
  // renamed over the target).
  std::string png;
  // stb may deliver the PNG in several pieces; each is appended to the string passed as context.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    return MakeError("screenshot '" + path + "': cannot encode the image");
  if (Status s = WriteFileAtomically(path, png); !s) return MakeError("screenshot " + s.ErrorMessage());
  return {};
}

bool IsUniform(const Image& image) {
  // An image without a whole pixel counts as uniform.
  if (image.rgba.size() < 4) return true;
  for (size_t i = 4; i < image.rgba.size(); i += 4)
    if (std::memcmp(&image.rgba[i], &image.rgba[0], 4) != 0) return false;
  return true;
}

}  // namespace engine
