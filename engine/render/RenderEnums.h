// Enumerations of the render components, with their names for scene and template documents.
#pragma once

#include "engine/assets/EnumTraits.h"

namespace engine {

// How a ribbon's texture runs along it: once over the whole length, or repeated per unit of width.
enum class LineTextureMode { Stretch, Tile };
// Horizontal placement of text lines about the label's anchor.
enum class TextAlignment { Left, Center, Right };

template <>
struct EnumTraits<LineTextureMode> {
  static constexpr EnumName<LineTextureMode> names[] = {{LineTextureMode::Stretch, "Stretch"},
                                                        {LineTextureMode::Tile, "Tile"}};
};
template <>
struct EnumTraits<TextAlignment> {
  static constexpr EnumName<TextAlignment> names[] = {
      {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
};

}  // namespace engine
