// MessageBroker: the engine's channel of events by type. Publish<T> delivers the event
// synchronously, inside the call, to every current subscriber of Receive<T>(); events of other
// types are not seen. Subscriptions end with the engine at the latest; bind them (AddTo) to a
// component to end them with it.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/rx/Subject.h"

namespace engine {

class MessageBroker : public Service {
 public:
  MessageBroker() = default;  // stand-alone (tests, tools)
  explicit MessageBroker(Engine&) {}

  static MessageBroker& Of();  // the running engine's (created on first use)

  template <class T>
  void Publish(const T& message) {
    auto it = _subjects.find(std::type_index(typeid(T)));
    if (it == _subjects.end()) return;
    auto subject = std::static_pointer_cast<Subject<T>>(it->second);  // kept alive while it delivers
    subject->OnNext(message);
  }

  template <class T>
  Observable<T> Receive() {
    auto& slot = _subjects[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Subject<T>>();
    return std::static_pointer_cast<Subject<T>>(slot)->AsObservable();
  }

  // Stops every subscription of every type (tests start from a clean broker).
  void Clear() { _subjects.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> _subjects;
};

}  // namespace engine
