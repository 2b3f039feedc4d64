// Observable<T>: a stream of values that subscribers receive in order, built from a source
// (subject, observable value, timer, per-frame hook) and chained through operators: Skip, Where,
// Select, TakeWhile, First, DelayFrame. Subscribe returns the subscription's Disposable. Streams are
// cold descriptions: every subscription runs the chain anew (its own Skip counter, its own timer).
// Everything is synchronous and single-threaded; DelayFrame hands values to the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/FrameDelay.h"
#include "engine/rx/Observer.h"

namespace engine {

template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<void(const Observer<T>&)>;

  Observable() = default;  // a stream that never delivers
  explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
    auto life = std::make_shared<detail::SubscriptionLife>();
    Observer<T> observer(std::move(onNext), std::move(onCompleted), life);
    if (_subscribe) _subscribe(observer);
    return Disposable(std::move(life));
  }
  // Attaches an observer of an existing chain (operators use this).
  void SubscribeObserver(const Observer<T>& observer) const {
    if (_subscribe) _subscribe(observer);
  }
  const Observable& AsObservable() const { return *this; }

  // Drops the first `count` values.
  Observable Skip(int count) const {
    auto source = *this;
    return Observable([source, count](const Observer<T>& down) {
      auto seen = std::make_shared<int>(0);
      source.SubscribeObserver(down.template Chain<T>(
          [down, seen, count](const T& v) {
            if (*seen < count) {
              ++*seen;
              return;
            }
            down.OnNext(v);
          },
          [down] { down.OnCompleted(); }));
    });
  }

  // Passes the values for which `predicate` holds.
  template <class Predicate>
  Observable Where(Predicate predicate) const {
    auto source = *this;
    return Observable([source, predicate](const Observer<T>& down) {
      source.SubscribeObserver(down.template Chain<T>(
          [down, predicate](const T& v) {
            if (predicate(v)) down.OnNext(v);
          },
          [down] { down.OnCompleted(); }));
    });
  }

  // Maps each value through `selector`.
  template <class Selector, class U = std::decay_t<std::invoke_result_t<Selector, const T&>>>
  Observable<U> Select(Selector selector) const {
    auto source = *this;
    return Observable<U>([source, selector](const Observer<U>& down) {
      source.SubscribeObserver(down.template Chain<T>([down, selector](const T& v) { down.OnNext(selector(v)); },
                                                      [down] { down.OnCompleted(); }));
    });
  }

  // Passes values while `predicate` holds; the first value for which it fails ends the stream
  // and is not delivered.
  template <class Predicate>
  Observable TakeWhile(Predicate predicate) const {
    auto source = *this;
    return Observable([source, predicate](const Observer<T>& down) {
      source.SubscribeObserver(down.template Chain<T>(
          [down, predicate](const T& v) {
            if (predicate(v))
              down.OnNext(v);
            else
              down.OnCompleted();
          },
          [down] { down.OnCompleted(); }));
    });
  }

  // The first `count` values, then the end.
  Observable Take(int count) const {
    auto source = *this;
    return Observable([source, count](const Observer<T>& down) {
      if (count <= 0) {
        down.OnCompleted();
        return;
      }
      auto left = std::make_shared<int>(count);
      source.SubscribeObserver(down.template Chain<T>(
          [down, left](const T& v) {
            down.OnNext(v);
            if (--*left == 0) down.OnCompleted();
          },
          [down] { down.OnCompleted(); }));
    });
  }

  // The first value, then the end.
  Observable First() const { return Take(1); }

  // The first value that satisfies `predicate`, then the end.
  template <class Predicate>
  Observable First(Predicate predicate) const {
    return Where(std::move(predicate)).Take(1);
  }

  // Delivers every value (and the end) `frames` frames later, in the frame phase of the engine
  // that runs when the value arrives. Values keep their order.
  Observable DelayFrame(int frames) const {
    auto source = *this;
    return Observable([source, frames](const Observer<T>& down) {
      source.SubscribeObserver(down.template Chain<T>(
          [down, frames](const T& v) { detail::PostAfterFrames(frames, [down, v] { down.OnNext(v); }); },
          [down, frames] { detail::PostAfterFrames(frames, [down] { down.OnCompleted(); }); }));
    });
  }

  // Ready-made streams.
  static Observable Empty() {
    return Observable([](const Observer<T>& down) { down.OnCompleted(); });
  }
  static Observable Return(T value) {
    return Observable([value](const Observer<T>& down) {
      down.OnNext(value);
      down.OnCompleted();
    });
  }
  static Observable Never() { return Observable(); }

 private:
  SubscribeFn _subscribe;
};

// The operators on anything that can give an Observable (subjects, observable values): each one
// forwards to AsObservable().
template <class Derived, class T>
class ObservableSource {
 public:
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
    return Self().AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
  }
  Observable<T> Skip(int count) const { return Self().AsObservable().Skip(count); }
  template <class P>
  Observable<T> Where(P predicate) const { return Self().AsObservable().Where(std::move(predicate)); }
  template <class S>
  auto Select(S selector) const { return Self().AsObservable().Select(std::move(selector)); }
  template <class P>
  Observable<T> TakeWhile(P predicate) const { return Self().AsObservable().TakeWhile(std::move(predicate)); }
  Observable<T> Take(int count) const { return Self().AsObservable().Take(count); }
  Observable<T> First() const { return Self().AsObservable().First(); }
  template <class P>
  Observable<T> First(P predicate) const { return Self().AsObservable().First(std::move(predicate)); }
  Observable<T> DelayFrame(int frames) const { return Self().AsObservable().DelayFrame(frames); }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace engine
