// The observer list shared by subjects and observable values: notifies in subscription order,
// tolerates subscribing and disposing from inside a notification (new observers hear from the next
// notification on; disposed ones are dropped once no notification is running).
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/rx/Observer.h"

namespace engine::detail {

template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  void Add(const Observer<T>& observer) {
    if (observer.IsStopped()) return;
    _observers.push_back(observer);
    std::weak_ptr<SubjectCore> weak = this->shared_from_this();
    observer.OnDispose([weak] {
      if (auto core = weak.lock()) core->Prune();
    });
  }

  void Next(const T& value) {
    auto keep = this->shared_from_this();  // a callback may destroy the owner
    ++_depth;
    const size_t count = _observers.size();
    for (size_t i = 0; i < count && !_closed; ++i) _observers[i].OnNext(value);
    --_depth;
    if (_dirty) Prune();
  }

  void Completed() {
    if (_closed) return;
    _closed = true;
    std::vector<Observer<T>> observers;
    observers.swap(_observers);
    for (auto& o : observers) o.OnCompleted();
  }

  // Silently stops every observer (the owner went away without ending the stream).
  void Close() {
    _closed = true;
    std::vector<Observer<T>> observers;
    observers.swap(_observers);
    for (auto& o : observers) o.Life()->Dispose();
  }

  bool IsClosed() const { return _closed; }
  size_t ObserverCount() const {
    return std::count_if(_observers.begin(), _observers.end(), [](const Observer<T>& o) { return !o.IsStopped(); });
  }

 private:
  void Prune() {
    if (_depth > 0) {
      _dirty = true;
      return;
    }
    _dirty = false;
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [](const Observer<T>& o) { return o.IsStopped(); }),
                     _observers.end());
  }

  std::vector<Observer<T>> _observers;
  int _depth = 0;
  bool _dirty = false;
  bool _closed = false;
};

}  // namespace engine::detail
