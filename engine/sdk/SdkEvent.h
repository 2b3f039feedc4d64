// Notifications of an SDK: a list of handlers called in subscription order. Subscribing returns a
// subscription that removes its handler when disposed or destroyed; it stays safe when the event is
// gone first, and a handler may subscribe or dispose others while the event is being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
class SdkEventCore {
 public:
  virtual ~SdkEventCore() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

class SdkSubscription {
 public:
  SdkSubscription() = default;
  SdkSubscription(std::weak_ptr<detail::SdkEventCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}
  SdkSubscription(const SdkSubscription&) = delete;
  SdkSubscription& operator=(const SdkSubscription&) = delete;
  SdkSubscription(SdkSubscription&& other) noexcept : _core(std::move(other._core)), _id(other._id) {
    other._id = 0;
  }
  SdkSubscription& operator=(SdkSubscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      _core = std::move(other._core);
      _id = other._id;
      other._id = 0;
    }
    return *this;
  }
  ~SdkSubscription() { Dispose(); }

  void Dispose() {
    if (_id == 0) return;
    if (auto core = _core.lock()) core->Remove(_id);
    _core.reset();
    _id = 0;
  }
  bool IsActive() const { return _id != 0 && !_core.expired(); }

 private:
  std::weak_ptr<detail::SdkEventCore> _core;
  uint64_t _id = 0;
};

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  SdkEvent() : _core(std::make_shared<Core>()) {}
  SdkEvent(const SdkEvent&) = delete;
  SdkEvent& operator=(const SdkEvent&) = delete;

  [[nodiscard]] SdkSubscription Subscribe(Handler handler) {
    const uint64_t id = ++_core->nextId;
    _core->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return SdkSubscription(_core, id);
  }

  // Calls every handler subscribed when the call starts and still subscribed when its turn comes.
  void Invoke(Args... args) const {
    const auto snapshot = _core->handlers;
    for (const auto& entry : snapshot) {
      if (!_core->Contains(entry.id)) continue;
      (*entry.handler)(args...);
    }
  }

  size_t SubscriberCount() const { return _core->handlers.size(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct Core : detail::SdkEventCore {
    std::vector<Entry> handlers;
    uint64_t nextId = 0;
    void Remove(uint64_t id) override {
      for (auto it = handlers.begin(); it != handlers.end(); ++it)
        if (it->id == id) {
          handlers.erase(it);
          return;
        }
    }
    bool Contains(uint64_t id) const {
      for (const auto& e : handlers)
        if (e.id == id) return true;
      return false;
    }
  };
  std::shared_ptr<Core> _core;
};

}  // namespace engine
