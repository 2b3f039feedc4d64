// Observer<T>: the receiving end of one subscription. Copies share one state; every observer of a
// chain shares the chain's life, so once the subscription is disposed (or its bound owner is gone)
// nothing of the chain delivers any more. A stream ends with OnCompleted at most once; there is no
// error channel.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/Disposable.h"

namespace engine {

struct Unit {
  bool operator==(const Unit&) const = default;
};

template <class T>
class Observer {
 public:
  using NextFn = std::function<void(const T&)>;
  using CompletedFn = std::function<void()>;

  Observer() = default;
  Observer(NextFn onNext, CompletedFn onCompleted, std::shared_ptr<detail::SubscriptionLife> life)
      : _state(std::make_shared<State>(State{std::move(onNext), std::move(onCompleted), std::move(life), false})) {}

  bool IsStopped() const { return !_state || _state->completed || !_state->life->Alive(); }

  void OnNext(const T& value) const {
    if (IsStopped()) return;
    auto keep = _state;  // the callback may drop the last other copy
    if (keep->onNext) keep->onNext(value);
  }
  void OnCompleted() const {
    if (IsStopped()) return;
    auto keep = _state;
    keep->completed = true;
    if (keep->onCompleted) keep->onCompleted();
    keep->life->Dispose();
  }

  // An observer of another element type in the same chain (operators sit between source and
  // subscriber this way).
  template <class U>
  Observer<U> Chain(std::function<void(const U&)> onNext, std::function<void()> onCompleted) const {
    return Observer<U>(std::move(onNext), std::move(onCompleted), _state->life);
  }
  // Runs `release` when the subscription ends (sources detach themselves with it).
  void OnDispose(std::function<void()> release) const { _state->life->OnDispose(std::move(release)); }
  const std::shared_ptr<detail::SubscriptionLife>& Life() const { return _state->life; }

 private:
  struct State {
    NextFn onNext;
    CompletedFn onCompleted;
    std::shared_ptr<detail::SubscriptionLife> life;
    bool completed;
  };
  std::shared_ptr<State> _state;
};

}  // namespace engine
