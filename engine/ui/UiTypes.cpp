// Registration of Canvas, CanvasScaler, RectLayout, Button, CanvasGroup, UiImage, UiText, SafeArea
// and Joystick.
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/assets/TypeRegistry.h"

namespace engine {

// Ties each UI component class to the name by which scenes and templates create it, so it has to
// run before such a document is loaded. The strings are part of the data format: renaming one here
// breaks documents that still use the old name.
void RegisterUiTypes(TypeRegistry& registry) {
  registry.Component<Canvas>("Canvas");
  registry.Component<CanvasScaler>("CanvasScaler");
  registry.Component<RectLayout>("RectLayout");
  registry.Component<Button>("Button");
  registry.Component<CanvasGroup>("CanvasGroup");
  registry.Component<UiImage>("UiImage");
  registry.Component<UiText>("UiText");
  registry.Component<SafeArea>("SafeArea");
  registry.Component<Joystick>("Joystick");
}

}  // namespace engine
