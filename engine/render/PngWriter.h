// Writing RGBA images as PNG files (screenshots), atomically (WriteFileAtomically): a reader never
// sees half a picture, and a failed write leaves the previous file.
#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/render/RenderBackend.h"

namespace engine {

Status WritePng(const std::string& path, const Image& image);

// True when every pixel has the same colour (a blank picture).
bool IsUniform(const Image& image);

}  // namespace engine
