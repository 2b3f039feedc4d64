// RenderComponent: joins the registry of the running engine on enable and leaves it on disable.
#include "engine/render/RenderComponent.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
uint64_t gNextSequence = 1;
}

RenderComponent::RenderComponent(RenderKind kind) : _sequence(gNextSequence++), _kind(kind) {}

RenderComponent::~RenderComponent() {
  // Every teardown runs OnDisable first; this covers a component freed some other way.
  if (_registry) _registry->Remove(*this);
}

void RenderComponent::OnEnable() {
  if (!_registry) Engine::Current().Of<RenderRegistry>().Add(*this);
}

void RenderComponent::MarkStale() {
  if (_registry) _registry->MarkStale(*this);
}

void RenderComponent::OnDisable() {
  if (_registry) _registry->Remove(*this);
}

}  // namespace engine
