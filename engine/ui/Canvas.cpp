// Canvas sizing and registration with the UI system.
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Works out the scale and size from the current screen on each call, so no stored value goes stale
// after a resize, and ties registration to enabling and disabling.
float Canvas::ScaleFactor() const {
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) return scaler->ScaleFactorFor(Screen::Of().Size());
  return 1.0f;
}

glm::vec2 Canvas::Size() const { return Screen::Of().Size() / ScaleFactor(); }

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

void Canvas::OnEnable() { Engine::Current().Of<UiSystem>().Register(*this); }
void Canvas::OnDisable() {
  // Tolerates a missing UI system, when there is nothing to unregister from.
  if (auto* ui = Engine::Current().Find<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
