// Observable values. A subscriber is told the current value at once, then every change; assigning
// a value equal to the current one tells nobody. IReadOnlyReactiveProperty<T> (alias ReadOnly<T>)
// is the view without the setter that models hand out; ReactiveProperty<T> adds the setter.
#pragma once

#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/SubjectCore.h"

namespace engine {

template <class T>
class IReadOnlyReactiveProperty : public ObservableSource<IReadOnlyReactiveProperty<T>, T> {
 public:
  IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = delete;
  IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = delete;

  const T& Value() const { return _shared->value; }
  size_t ObserverCount() const { return _shared->core->ObserverCount(); }

  Observable<T> AsObservable() const {
    std::weak_ptr<Shared> weak = _shared;
    return Observable<T>([weak](const Observer<T>& down) {
      auto shared = weak.lock();
      if (!shared || shared->core->IsClosed()) return;
      shared->core->Add(down);
      down.OnNext(shared->value);
    });
  }

 protected:
  explicit IReadOnlyReactiveProperty(T initial) : _shared(std::make_shared<Shared>(std::move(initial))) {}
  ~IReadOnlyReactiveProperty() { _shared->core->Close(); }

  struct Shared {
    explicit Shared(T v) : value(std::move(v)), core(std::make_shared<detail::SubjectCore<T>>()) {}
    T value;
    std::shared_ptr<detail::SubjectCore<T>> core;
  };
  std::shared_ptr<Shared> _shared;
};

template <class T>
using ReadOnly = IReadOnlyReactiveProperty<T>;

template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() : IReadOnlyReactiveProperty<T>(T{}) {}
  explicit ReactiveProperty(T initial) : IReadOnlyReactiveProperty<T>(std::move(initial)) {}

  // Changes the value and tells every subscriber; an equal value changes nothing.
  void SetValue(const T& value) {
    if (this->_shared->value == value) return;
    SetValueAndForceNotify(value);
  }
  // Sets the value and tells every subscriber even when it is equal.
  void SetValueAndForceNotify(const T& value) {
    auto shared = this->_shared;  // a subscriber may destroy this property
    shared->value = value;
    const T told = value;  // a subscriber that sets a new value must not change what later ones hear
    shared->core->Next(told);
  }
  ReactiveProperty& operator=(const T& value) {
    SetValue(value);
    return *this;
  }
  const IReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }
};

}  // namespace engine
