// Disposable and the subscription life it wraps. Binding to a component has two halves: the life
// checks the component on every delivery (so a gone owner is never called), and a small hidden
// component on the owner's object disposes the bound lives when the object is destroyed, which
// releases their callbacks promptly.
#include "engine/rx/Disposable.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"

namespace engine {
namespace detail {

namespace {
// Hidden helper: ends the subscriptions bound to components of its object when the object goes.
class SubscriptionOwnerTrigger final : public Component {
 public:
  void Bind(Disposable d) {
    if (_bound.size() >= 32 && _bound.size() % 32 == 0)
      _bound.erase(std::remove_if(_bound.begin(), _bound.end(), [](const Disposable& b) { return b.IsDisposed(); }),
                   _bound.end());
    _bound.push_back(std::move(d));
  }
  void OnDestroy() override {
    std::vector<Disposable> bound;
    bound.swap(_bound);
    for (auto& b : bound) b.Dispose();
  }

 private:
  std::vector<Disposable> _bound;
};
}  // namespace

SubscriptionLife::~SubscriptionLife() = default;

bool SubscriptionLife::Alive() {
  if (_disposed) return false;
  if (_owner.IsSet() && !_owner.Get()) {
    Dispose();
    return false;
  }
  return true;
}

void SubscriptionLife::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Releases may dispose other lives or add releases to this one (they then run at once).
  std::vector<std::function<void()>> releases;
  releases.swap(_releases);
  for (auto& r : releases)
    if (r) r();
}

void SubscriptionLife::OnDispose(std::function<void()> release) {
  if (_disposed) {
    if (release) release();
    return;
  }
  _releases.push_back(std::move(release));
}

void SubscriptionLife::BindTo(Component& owner) { _owner = &owner; }

}  // namespace detail

Disposable Disposable::Create(std::function<void()> onDispose) {
  auto life = std::make_shared<detail::SubscriptionLife>();
  life->OnDispose(std::move(onDispose));
  return Disposable(std::move(life));
}

void Disposable::Dispose() const {
  if (_life) _life->Dispose();
}

bool Disposable::IsDisposed() const { return !_life || !_life->Alive(); }

Disposable Disposable::AddTo(Component& owner) const {
  if (!_life) return *this;
  if (owner.IsDestroyPending()) {  // already on its way out: nothing bound to it may start
    _life->Dispose();
    return *this;
  }
  _life->BindTo(owner);
  GameObject& object = owner.GetGameObject();
  auto* trigger = object.GetComponent<detail::SubscriptionOwnerTrigger>();
  if (!trigger) trigger = object.AddComponent<detail::SubscriptionOwnerTrigger>();
  trigger->Bind(*this);
  return *this;
}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
  group.Add(*this);
  return *this;
}

}  // namespace engine
