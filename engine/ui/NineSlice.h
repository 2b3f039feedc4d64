// Nine-slice drawing of a bordered sprite: the sprite's corners keep their size, its edges stretch
// along one axis and its centre along both, so one small rounded panel fits any rectangle. The
// grid is worked out here, apart from any renderer, so its geometry can be checked on its own.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

// Four lines each way: x and y in the rectangle's space (y up), u and v in the texture (v up).
// Cell (i, j) spans x[i]..x[i + 1], y[j]..y[j + 1].
struct NineSliceGrid {
  float x[4] = {0, 0, 0, 0};
  float y[4] = {0, 0, 0, 0};
  float u[4] = {0, 0, 0, 0};
  float v[4] = {0, 0, 0, 0};
};

// `border` is left, bottom, right, top on screen; `uvBorder` the same edges as fractions of the
// texture. A rectangle smaller than its two borders shrinks both of them alike, so the corners
// never overlap.
NineSliceGrid MakeNineSlice(const Rect& rect, glm::vec4 border, glm::vec4 uvBorder);

}  // namespace engine
