// Subject<T>: a stream that the owner feeds by hand (OnNext, OnCompleted) and that many can
// subscribe to. Subscribing after the end gets the end at once. Destroying the subject stops its
// subscriptions silently (no end is delivered).
#pragma once

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/SubjectCore.h"

namespace engine {

template <class T>
class Subject : public ObservableSource<Subject<T>, T> {
 public:
  Subject() : _core(std::make_shared<detail::SubjectCore<T>>()) {}
  ~Subject() { _core->Close(); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { _core->Next(value); }
  void OnCompleted() { _core->Completed(); }
  bool IsCompleted() const { return _core->IsClosed(); }
  bool HasObservers() const { return _core->ObserverCount() > 0; }
  size_t ObserverCount() const { return _core->ObserverCount(); }

  Observable<T> AsObservable() const {
    std::weak_ptr<detail::SubjectCore<T>> weak = _core;
    return Observable<T>([weak](const Observer<T>& down) {
      auto core = weak.lock();
      if (!core) return;
      if (core->IsClosed()) {
        down.OnCompleted();
        return;
      }
      core->Add(down);
    });
  }

 private:
  std::shared_ptr<detail::SubjectCore<T>> _core;
};

}  // namespace engine
