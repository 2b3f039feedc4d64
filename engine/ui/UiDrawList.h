// The UI draw list: what the UI system wants on screen this frame, in draw order (first item
// underneath), for the renderer to draw over the 3D scene. Coordinates are screen pixels with the
// origin at the lower-left corner and y up; colours are RGBA with the UI groups' alpha already
// multiplied in. It also lists the visible, clickable buttons for tools (the web page's state).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/UiTextAlignment.h"

namespace engine {

enum class UiDrawKind { Rect, Circle, Text };

struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Rect;
  Rect rect;                       // screen pixels; a circle fills the rect's inscribed circle
  glm::vec4 color{1.0f};
  std::string texture;             // sprite asset path; empty = plain colour
  // A sliced sprite (Rect items with a texture): the border left, bottom, right, top in the
  // sprite's pixels, and screen pixels per sprite pixel. A zero border draws the sprite whole.
  glm::vec4 slice{0.0f};
  float sliceScale = 1.0f;
  std::string text;                // Text items only
  float fontSize = 0.0f;           // screen pixels per line, Text items only
  UiTextAlignment alignment = UiTextAlignment::MiddleCenter;
};

struct UiButtonInfo {
  std::string name;  // the button's object name
  Rect rect;         // screen pixels, origin lower-left
};

struct UiDrawList {
  std::vector<UiDrawItem> items;
  std::vector<UiButtonInfo> buttons;  // visible and interactable, in draw order
  glm::vec2 screenSize{0.0f};         // the screen the list was built for

  void Clear() {
    items.clear();
    buttons.clear();
  }
};

}  // namespace engine
