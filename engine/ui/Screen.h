// Screen: the size of an engine's drawing surface in pixels, its dots per inch and its safe area
// (the part not covered by notches and rounded corners). Each engine has its own (two engines in
// one process, as tests and the balance runs have, never see each other's size): reach it with
// Screen::Of (creates on first use, at 540 x 960) or Engine::Find<Screen>. The front ends set it
// when the window or page changes; headless runs and tests set it by hand. Safe area: lower-left
// origin, y up, pixels; it is the whole screen until one is set. ChangeCount() moves on every
// change (controls that must react to a resize or rotation compare it).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace engine {

class Screen : public Service {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 160.0f;

  Screen() = default;  // stand-alone (tests, tools)
  explicit Screen(Engine&) {}

  static Screen& Of();  // the running engine's
  static Screen& Of(Engine& engine) { return engine.Of<Screen>(); }

  int Width() const { return _width; }
  int Height() const { return _height; }
  glm::vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  float ShortSide() const;
  float Dpi() const { return _dpi; }
  Rect SafeArea() const;
  bool HasCustomSafeArea() const { return _customSafeArea; }

  // Sizes below one pixel are raised to one.
  void SetSize(int width, int height);
  void SetDpi(float dpi);
  void SetSafeArea(const Rect& area);
  void ClearSafeArea();  // back to the whole screen
  long ChangeCount() const { return _changes; }

  // Back to 540 x 960 at 160 dpi with no custom safe area.
  void Reset();

 private:
  int _width = kDefaultWidth;
  int _height = kDefaultHeight;
  float _dpi = kDefaultDpi;
  bool _customSafeArea = false;
  Rect _safeArea;
  long _changes = 0;
};

}  // namespace engine
