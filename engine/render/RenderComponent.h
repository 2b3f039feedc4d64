// RenderComponent: base of the components the frame draws or reads (renderers, shadows, labels,
// particles, the light, the render settings). While it is enabled on an active object it sits in
// its engine's RenderRegistry, so frame building visits what it draws and nothing else; disabling,
// deactivating or destroying it takes it out. Subclasses that override OnEnable/OnDisable call these.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/RenderKind.h"

namespace engine {

class RenderRegistry;

class RenderComponent : public Component {
 public:
  ~RenderComponent() override;

  void OnEnable() override;
  void OnDisable() override;

  RenderKind Kind() const { return _kind; }
  // True while the registry lists this component for frame building.
  bool IsListed() const { return _registry != nullptr; }

 protected:
  explicit RenderComponent(RenderKind kind);
  // What this component draws changed in a way the registry keeps (a renderer's mesh).
  void MarkStale();

 private:
  friend class RenderRegistry;
  RenderRegistry* _registry = nullptr;
  size_t _slot = 0;        // index in the registry's list of its kind
  uint64_t _sequence = 0;  // creation order among render components: lists keep this order
  RenderKind _kind;
};

}  // namespace engine
