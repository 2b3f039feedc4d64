// SafeArea: keeps its object's rectangle on the screen's safe area (Screen::SafeArea): anchors
// set to the safe area's corners as fractions of the screen, no size delta. It follows changes of
// the screen (rotation, resize) every frame. Needs a RectLayout on the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectLayout;

class SafeArea : public Component {
 public:
  void Awake() override { Apply(); }
  void Update() override;
  // Fits the layout now.
  void Apply();
  // The normalised anchors the safe area gives on the current screen: min and max corners.
  static Rect NormalisedSafeArea();

 private:
  long _appliedChanges = -1;
};

}  // namespace engine
