// UiGraphic: the common part of what a UI object draws (images, texts): a colour and whether the
// object catches touches (raycast target). The UI system finds graphics while it walks a canvas.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class UiGraphic : public Component {
 public:
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { SetUiValue(_color, color); }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

 protected:
  explicit UiGraphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}
  glm::vec4 _color{1.0f};
  bool _raycastTarget;
};

}  // namespace engine
