// RenderRegistry: slot bookkeeping of the per-kind lists.
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// One entry per live engine that has a registry (engines nest in tests and tools).
std::vector<RenderRegistry*> gRegistries;
}  // namespace

// Keeps one list of component pointers per kind, with each component storing its own slot and
// registry so that leaving needs no search. Leaving only blanks the slot; Tidy later closes the
// gaps, restores creation order and renumbers the slots. Listed tidies before handing a list out,
// so its readers meet no null entries.
RenderRegistry::RenderRegistry(Engine& engine) : _world(&engine.GetWorld()) { gRegistries.push_back(this); }

// Components may outlive the registry, so their back pointers are cleared; otherwise their
// destructors would call Remove on a dead object.
RenderRegistry::~RenderRegistry() {
  for (List& list : _lists)
    for (RenderComponent* c : list.items)
      if (c) c->_registry = nullptr;
  gRegistries.erase(std::remove(gRegistries.begin(), gRegistries.end(), this), gRegistries.end());
}

RenderRegistry* RenderRegistry::ForWorld(const World& world) {
  for (RenderRegistry* r : gRegistries)
    if (r->_world == &world) return r;
  return nullptr;
}

void RenderRegistry::Add(RenderComponent& c) {
  if (c._registry) return;
  List& list = _lists[static_cast<size_t>(c._kind)];
  // With 5 and 9 listed, a joining 7 is below 9 and marks the list; the next tidy sorts it to 5,
  // 7, 9.
  if (c._sequence < list.lastSequence) list.unordered = true;
  list.lastSequence = std::max(list.lastSequence, c._sequence);
  c._slot = list.items.size();
  c._registry = this;
  list.items.push_back(&c);
}

void RenderRegistry::Remove(RenderComponent& c) {
  if (c._registry != this) return;
  List& list = _lists[static_cast<size_t>(c._kind)];
  // Blanking instead of erasing leaves the other components' slots valid.
  list.items[c._slot] = nullptr;
  ++list.holes;
  c._registry = nullptr;
  // Tidied when read each frame; without frames (headless runs), once half of it is holes.
  if (list.holes > 64 && list.holes * 2 > list.items.size()) Tidy(list);
}

void RenderRegistry::Tidy(List& list) {
  auto& items = list.items;
  // Holes must go before the sort, whose comparison dereferences both pointers.
  if (list.holes > 0) items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
  if (list.unordered)
    std::sort(items.begin(), items.end(),
              [](const RenderComponent* a, const RenderComponent* b) { return a->_sequence < b->_sequence; });
  // Erasing and sorting move entries, and a stale slot would make Remove blank some other
  // component.
  for (size_t i = 0; i < items.size(); ++i) items[i]->_slot = i;
  list.holes = 0;
  list.unordered = false;
  list.lastSequence = items.empty() ? 0 : items.back()->_sequence;
}

const std::vector<RenderComponent*>& RenderRegistry::Listed(RenderKind kind) {
  List& list = _lists[static_cast<size_t>(kind)];
  if (list.holes > 0 || list.unordered) Tidy(list);
  return list.items;
}

}  // namespace engine
