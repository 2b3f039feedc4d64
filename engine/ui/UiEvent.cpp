// UiEvent listener list.
#include "engine/ui/UiEvent.h"

#include <algorithm>

namespace engine {

// Stores listeners under rising ids; an empty function gets an id but no entry, so Invoke never
// throws by calling an empty std::function.
int UiEvent::AddListener(Listener listener) {
  const int id = _nextId++;
  if (listener) _listeners.push_back({id, std::move(listener)});
  return id;
}

void UiEvent::RemoveListener(int id) {
  std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
}

void UiEvent::Invoke() const {
  const auto snapshot = _listeners;
  for (const auto& e : snapshot) e.listener();
}

}  // namespace engine
