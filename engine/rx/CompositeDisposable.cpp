// CompositeDisposable: members are disposed in the order they were added.
#include "engine/rx/CompositeDisposable.h"

#include <algorithm>

namespace engine {

void CompositeDisposable::Add(Disposable d) {
  if (_disposed) {
    d.Dispose();
    return;
  }
  // Drop members that ended on their own, so a long-lived group does not grow without bound.
  if (_members.size() >= 32 && _members.size() % 32 == 0)
    _members.erase(std::remove_if(_members.begin(), _members.end(), [](const Disposable& m) { return m.IsDisposed(); }),
                   _members.end());
  _members.push_back(std::move(d));
}

void CompositeDisposable::Clear() {
  std::vector<Disposable> members;
  members.swap(_members);
  for (auto& m : members) m.Dispose();
}

void CompositeDisposable::Dispose() {
  if (_disposed) return;
  _disposed = true;
  Clear();
}

}  // namespace engine
