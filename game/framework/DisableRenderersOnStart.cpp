// The renderer kinds of the render module, each switched off on this object and below it.
#include "game/framework/DisableRenderersOnStart.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"

namespace {
template <class T>
void DisableAll(const engine::Component& root) {
  for (T* renderer : root.GetComponentsInChildren<T>()) renderer->SetEnabled(false);
}
}  // namespace

void DisableRenderersOnStart::Start() {
  DisableAll<engine::MeshRenderer>(*this);
  DisableAll<engine::LineRenderer>(*this);
  DisableAll<engine::TrailRenderer>(*this);
  DisableAll<engine::ParticleSystem>(*this);
  DisableAll<engine::TextLabel>(*this);
}
