// Screen state of one engine.
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

// Keeps the pixel size, dpi and optional safe area, with a counter that readers compare against a
// stored copy. Setters that find nothing new leave the counter alone, and SetDpi never moves it.
Screen& Screen::Of() { return Engine::Current().Of<Screen>(); }

float Screen::ShortSide() const { return static_cast<float>(std::min(_width, _height)); }

Rect Screen::SafeArea() const {
  if (_customSafeArea) return _safeArea;
  return {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
}

void Screen::SetSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Compared after clamping, so SetSize(0, 0) on a 1 x 1 screen is no change.
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  ++_changes;
}

void Screen::SetDpi(float dpi) {
  if (dpi > 0.0f) _dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
  if (_customSafeArea && _safeArea == area) return;
  _customSafeArea = true;
  _safeArea = area;
  ++_changes;
}

void Screen::ClearSafeArea() {
  if (!_customSafeArea) return;
  _customSafeArea = false;
  ++_changes;
}

void Screen::Reset() {
  // The count carries on instead of restarting, so a reader that stored 5 sees 6.
  const long changes = _changes;
  _width = kDefaultWidth;
  _height = kDefaultHeight;
  _dpi = kDefaultDpi;
  _customSafeArea = false;
  _safeArea = {};
  _changes = changes + 1;
}

}  // namespace engine
