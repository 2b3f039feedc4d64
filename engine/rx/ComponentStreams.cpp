// The hidden trigger components behind the component streams. A trigger forwards its hook to a
// subject and completes it when its object is destroyed.
#include "engine/rx/ComponentStreams.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Turns component hooks into streams on demand. Each public function picks a trigger class for
// StreamOf, which finds or adds that trigger on the component's object and returns its subject as
// an observable. A hook call then pushes a value through the subject to its subscribers.
// Components of one object that ask for the same hook therefore share one subject.
class UpdateTrigger final : public Component {
 public:
  void Update() override { subject.OnNext(Unit{}); }
  void OnDestroy() override { subject.OnCompleted(); }
  Subject<Unit> subject;
};

class FixedUpdateTrigger final : public Component {
 public:
  void FixedUpdate() override { subject.OnNext(Unit{}); }
  void OnDestroy() override { subject.OnCompleted(); }
  Subject<Unit> subject;
};

class LateUpdateTrigger final : public Component {
 public:
  void LateUpdate() override { subject.OnNext(Unit{}); }
  void OnDestroy() override { subject.OnCompleted(); }
  Subject<Unit> subject;
};

class TriggerEnterTrigger final : public Component {
 public:
  // Sends the address of a reference, so subscribers never get null from here.
  void OnTriggerEnter(Collider& other) override { subject.OnNext(&other); }
  void OnDestroy() override { subject.OnCompleted(); }
  Subject<Collider*> subject;
};

class TriggerExitTrigger final : public Component {
 public:
  void OnTriggerExit(Collider& other) override { subject.OnNext(&other); }
  void OnDestroy() override { subject.OnCompleted(); }
  Subject<Collider*> subject;
};

class DestroyTrigger final : public Component {
 public:
  void OnDestroy() override {
    // The Unit must go first: completing stops an observer and disposes its life, after which
    // OnNext delivers nothing.
    subject.OnNext(Unit{});
    subject.OnCompleted();
  }
  Subject<Unit> subject;
};

// The stream follows the object, not the asking component; AddTo ties a subscription to the
// component itself.
template <class Trigger>
auto StreamOf(Component& component) {
  GameObject& object = component.GetGameObject();
  auto* trigger = object.GetComponent<Trigger>();
  // Added on the first request, even if nobody subscribes to the returned stream.
  if (!trigger) trigger = object.AddComponent<Trigger>();
  return trigger->subject.AsObservable();
}

}  // namespace

Observable<Unit> UpdateAsObservable(Component& component) { return StreamOf<UpdateTrigger>(component); }
Observable<Unit> FixedUpdateAsObservable(Component& component) { return StreamOf<FixedUpdateTrigger>(component); }
Observable<Unit> LateUpdateAsObservable(Component& component) { return StreamOf<LateUpdateTrigger>(component); }
Observable<Collider*> OnTriggerEnterAsObservable(Component& component) {
  return StreamOf<TriggerEnterTrigger>(component);
}
Observable<Collider*> OnTriggerExitAsObservable(Component& component) {
  return StreamOf<TriggerExitTrigger>(component);
}
Observable<Unit> OnDestroyAsObservable(Component& component) { return StreamOf<DestroyTrigger>(component); }

}  // namespace engine
