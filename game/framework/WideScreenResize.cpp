// The wide-screen judgement compares height / width in single precision with 1136 / 640.
#include "game/framework/WideScreenResize.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

// Judges the screen by height over width and, when it is wide, sets the scaler's match weight as
// the component awakes: 640 x 960 gives 1.5, below 1.775, so it is wide.
bool WideScreenResize::IsWideScreen(int width, int height) {
  // Cast before dividing, since integer division would turn 1920 / 1080 into 1.
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  return ratio < ScreenSize.y / ScreenSize.x;
}

void WideScreenResize::Awake() {
  engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
  if (scaler == nullptr) return;
  if (IsWideScreen(engine::Screen::Of().Width(), engine::Screen::Of().Height())) scaler->SetMatchWidthOrHeight(1.0f);
}
