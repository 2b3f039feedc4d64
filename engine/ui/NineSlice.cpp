// The nine-slice grid; see NineSlice.h.
#include "engine/ui/NineSlice.h"

#include <algorithm>

namespace engine {

// Clamps and shrinks the borders before placing the grid lines; the texture lines keep uvBorder
// unchanged, so a shrunken corner still shows its whole part of the texture.
NineSliceGrid MakeNineSlice(const Rect& rect, glm::vec4 border, glm::vec4 uvBorder) {
  border = glm::max(border, glm::vec4(0.0f));
  auto fit = [](float size, float& low, float& high) {
    const float both = low + high;
    if (both > size && both > 0.0f) {
      // Borders 30 and 10 in a width of 20 give f = 0.5, so 15 and 5, and the inner lines meet.
      const float f = std::max(0.0f, size) / both;
      low *= f;
      high *= f;
    }
  };
  fit(rect.width, border.x, border.z);
  fit(rect.height, border.y, border.w);
  NineSliceGrid g;
  g.x[0] = rect.x;
  g.x[1] = rect.x + border.x;
  g.x[2] = rect.x + rect.width - border.z;
  g.x[3] = rect.x + rect.width;
  g.y[0] = rect.y;
  g.y[1] = rect.y + border.y;
  g.y[2] = rect.y + rect.height - border.w;
  g.y[3] = rect.y + rect.height;
  g.u[0] = 0.0f;
  g.u[1] = uvBorder.x;
  g.u[2] = 1.0f - uvBorder.z;
  g.u[3] = 1.0f;
  g.v[0] = 0.0f;
  g.v[1] = uvBorder.y;
  g.v[2] = 1.0f - uvBorder.w;
  g.v[3] = 1.0f;
  return g;
}

}  // namespace engine
