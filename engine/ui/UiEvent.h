// UiEvent: a list of listeners called in the order they were added (a button's click). Listeners
// may add or remove listeners, or reload the scene, while the event runs: it calls a snapshot.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class UiEvent {
 public:
  using Listener = std::function<void()>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { _listeners.clear(); }
  size_t ListenerCount() const { return _listeners.size(); }
  void Invoke() const;

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _nextId = 1;
};

}  // namespace engine
