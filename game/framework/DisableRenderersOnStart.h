// DisableRenderersOnStart: hides everything drawn on its object and on the active objects below it
// when the play starts (mesh, line and trail renderers, particle systems, world text), for helpers
// that are visible in the editor only.
#pragma once

#include "engine/core/Component.h"

class DisableRenderersOnStart : public engine::Component {
 public:
  void Start() override;
};
