// Screen state: one per process (there is one drawing surface).
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {
namespace {
// Keeps the process's one screen record behind static accessors. Changing the size or the safe
// area raises a counter, which SafeArea compares with its own copy to know when to refit.
struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  bool customSafeArea = false;
  Rect safeArea;
  long changes = 0;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::ShortSide() { return static_cast<float>(std::min(S().width, S().height)); }
float Screen::Dpi() { return S().dpi; }
bool Screen::HasCustomSafeArea() { return S().customSafeArea; }
Rect Screen::SafeArea() {
  if (S().customSafeArea) return S().safeArea;
  return {0.0f, 0.0f, static_cast<float>(S().width), static_cast<float>(S().height)};
}
long Screen::ChangeCount() { return S().changes; }

void Screen::SetSize(int width, int height) {
  // Both sides stay at least 1, so code that divides by the size, as SafeArea does, never divides
  // by zero.
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == S().width && height == S().height) return;
  S().width = width;
  S().height = height;
  ++S().changes;
}

void Screen::SetDpi(float dpi) {
  // Zero, negative and NaN values fail this test and leave the old dpi in place.
  if (dpi > 0.0f) S().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
  if (S().customSafeArea && S().safeArea == area) return;
  S().customSafeArea = true;
  S().safeArea = area;
  ++S().changes;
}

void Screen::ClearSafeArea() {
  if (!S().customSafeArea) return;
  S().customSafeArea = false;
  ++S().changes;
}

void Screen::Reset() {
  // The counter survives the reset and moves on, say from 7 to 8; restarting at 0 could match a
  // count someone stored earlier and hide the change.
  const long changes = S().changes;
  S() = State{};
  S().changes = changes + 1;
}

}  // namespace engine
