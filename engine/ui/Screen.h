// Screen: the size of the drawing surface in pixels, its dots per inch and its safe area (the part
// not covered by notches and rounded corners). The front ends set it when the window or page
// changes; headless runs and tests set it by hand. Safe area: lower-left origin, y up, pixels; it
// is the whole screen until one is set. ChangeCount() moves on every change (controls that must
// react to a resize or rotation compare it).
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 160.0f;

  static int Width();
  static int Height();
  static glm::vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  static float ShortSide();
  static float Dpi();
  static Rect SafeArea();
  static bool HasCustomSafeArea();

  // Sizes below one pixel are raised to one.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(const Rect& area);
  static void ClearSafeArea();  // back to the whole screen
  static long ChangeCount();

  // Back to 540 x 960 at 160 dpi with no custom safe area (tests start from here).
  static void Reset();
};

}  // namespace engine
