// UiDrawList: convenience builders for the item kinds.
#include "engine/render/UiDrawList.h"

namespace engine {

// Turns drawing requests into items of the list. Each builder starts from a default item, sets the
// fields its kind uses and appends it, so the order of calls is the drawing order. Strings arrive
// by value and are moved into the item.
void UiDrawList::AddImage(glm::vec2 position, glm::vec2 size, glm::vec4 color, std::string texture,
                          float cornerRadius) {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Image;
  item.position = position;
  item.size = size;
  item.color = color;
  item.texture = std::move(texture);
  item.cornerRadius = cornerRadius;
  _items.push_back(std::move(item));
}

void UiDrawList::AddCircle(glm::vec2 centre, float radius, glm::vec4 color, float ringWidth) {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Circle;
  item.position = centre;
  // Both components hold the radius, not the diameter: radius 40 gives {40, 40} around the centre.
  item.size = {radius, radius};
  item.color = color;
  item.ringWidth = ringWidth;
  _items.push_back(std::move(item));
}

void UiDrawList::AddText(glm::vec2 position, glm::vec2 size, std::string text, float fontSize, glm::vec4 color,
                         TextAlignment alignment, float outline) {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Text;
  item.position = position;
  item.size = size;
  item.text = std::move(text);
  item.fontSize = fontSize;
  item.color = color;
  item.alignment = alignment;
  item.outline = outline;
  _items.push_back(std::move(item));
}

}  // namespace engine
