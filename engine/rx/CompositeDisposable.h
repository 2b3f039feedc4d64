// CompositeDisposable: a group of disposables ended together. Disposing the group disposes every
// member; a member added after that is disposed at once. Destroying the group also disposes them.
#pragma once

#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable() { Dispose(); }
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  void Add(Disposable d);
  // Disposes the members now and keeps the group usable (later members are kept, not disposed).
  void Clear();
  void Dispose();
  bool IsDisposed() const { return _disposed; }
  size_t Count() const { return _members.size(); }

 private:
  std::vector<Disposable> _members;
  bool _disposed = false;
};

}  // namespace engine
