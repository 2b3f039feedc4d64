// UiDrawList: what the UI wants on screen this frame, in drawing order — images (plain or
// textured rectangles, optionally rounded), circles and rings (the joystick's base and handle) and
// text. Coordinates are framebuffer pixels, origin at the top left, y down. The UI fills it each
// frame before the Render phase; the renderer draws it over the 3D scene and then empties it.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderEnums.h"

namespace engine {

struct UiDrawItem {
  enum class Kind { Image, Circle, Text };
  Kind kind = Kind::Image;
  glm::vec2 position{0.0f};  // top-left of the rectangle (circles: the centre)
  glm::vec2 size{0.0f};      // rectangle size (circles: x is the radius)
  glm::vec4 color{1.0f};
  std::string texture;  // image: asset path of a texture, empty for a plain colour
  float cornerRadius = 0.0f;  // image: rounded corners, pixels
  float ringWidth = 0.0f;     // circle: 0 filled, otherwise the width of a ring
  std::string text;           // text: the string, laid out inside the rectangle
  float fontSize = 32.0f;     // text: line height in pixels
  TextAlignment alignment = TextAlignment::Center;
  float outline = 0.0f;  // text: dark rim, fraction of the font size
};

class UiDrawList {
 public:
  void Clear() { _items.clear(); }
  void AddImage(glm::vec2 position, glm::vec2 size, glm::vec4 color, std::string texture = {},
                float cornerRadius = 0.0f);
  void AddCircle(glm::vec2 centre, float radius, glm::vec4 color, float ringWidth = 0.0f);
  // Text laid out in the rectangle: aligned horizontally as asked, centred vertically.
  void AddText(glm::vec2 position, glm::vec2 size, std::string text, float fontSize, glm::vec4 color,
               TextAlignment alignment = TextAlignment::Center, float outline = 0.0f);
  void Add(UiDrawItem item) { _items.push_back(std::move(item)); }
  const std::vector<UiDrawItem>& Items() const { return _items; }
  bool Empty() const { return _items.empty(); }

 private:
  std::vector<UiDrawItem> _items;
};

}  // namespace engine
