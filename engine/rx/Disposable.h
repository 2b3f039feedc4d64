// Disposable: the handle of one subscription (or of anything else that can be ended once). Dropping
// the handle does not end the subscription; Dispose does, and so does the owner it was bound to
// with AddTo (a component: ends when the component is destroyed; a CompositeDisposable).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class CompositeDisposable;

namespace detail {

// The shared state of one subscription chain: every observer of the chain (the subscriber's and
// the operators' in between) checks it before delivering, and disposing it runs the release
// actions that detach the chain from its source.
class SubscriptionLife {
 public:
  ~SubscriptionLife();
  // False once disposed, or once the component it is bound to is gone (then it disposes itself).
  bool Alive();
  void Dispose();
  bool IsDisposed() const { return _disposed; }
  // Runs `release` on dispose (at once when already disposed).
  void OnDispose(std::function<void()> release);
  void BindTo(Component& owner);

 private:
  std::vector<std::function<void()>> _releases;
  Ref<Component> _owner;
  bool _disposed = false;
};

}  // namespace detail

class Disposable {
 public:
  Disposable() = default;  // empty: Dispose does nothing, IsDisposed is true
  explicit Disposable(std::shared_ptr<detail::SubscriptionLife> life) : _life(std::move(life)) {}
  // A handle that runs `onDispose` once, on the first Dispose.
  static Disposable Create(std::function<void()> onDispose);

  void Dispose() const;
  bool IsDisposed() const;

  // Ends this subscription when `owner` is destroyed. The subscription's callbacks are not called
  // once the owner is gone, even before the end-of-frame sweep. Returns the handle again.
  Disposable AddTo(Component& owner) const;
  Disposable AddTo(CompositeDisposable& group) const;

 private:
  std::shared_ptr<detail::SubscriptionLife> _life;
};

}  // namespace engine
