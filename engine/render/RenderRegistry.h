// RenderRegistry: the engine's lists of enabled render components, one per kind, in creation
// order (the order a walk over the world would meet them, so the frame looks the same). Joining
// and leaving cost O(1) (amortised); a list with leavers or late joiners is tidied once, when it is next read.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class RenderRegistry : public Service {
 public:
  explicit RenderRegistry(Engine& engine);
  ~RenderRegistry() override;

  // The registry of the engine that owns `world`, or nullptr when nothing was ever listed there.
  static RenderRegistry* ForWorld(const World& world);

  void Add(RenderComponent& component);
  void Remove(RenderComponent& component);

  // The listed components of one kind, in creation order. Valid until the next Add/Remove.
  const std::vector<RenderComponent*>& Listed(RenderKind kind);
  template <class T>
  T* First(RenderKind kind) {
    const auto& list = Listed(kind);
    return list.empty() ? nullptr : static_cast<T*>(list.front());
  }

 private:
  struct List {
    std::vector<RenderComponent*> items;  // nullptr where a component left
    size_t holes = 0;
    uint64_t lastSequence = 0;  // highest sequence ever appended since the last tidy
    bool unordered = false;     // an older component joined after a newer one
  };
  void Tidy(List& list);

  const World* _world;
  std::array<List, kRenderKindCount> _lists;
};

}  // namespace engine
