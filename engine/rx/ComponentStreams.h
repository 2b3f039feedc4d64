// Per-frame, per-fixed-step and trigger streams of a component. Each stream comes from a small
// hidden component added to the same object (one per kind and object), so it runs where the frame
// loop runs that hook: fixed-step streams among the fixed steps, per-frame streams among the
// updates, trigger streams with the physics step's contact events. The streams end when the
// object is destroyed; a subscription usually also goes AddTo(component).
#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine {

class Collider;
class Component;

Observable<Unit> UpdateAsObservable(Component& component);
Observable<Unit> FixedUpdateAsObservable(Component& component);
Observable<Unit> LateUpdateAsObservable(Component& component);
Observable<Collider*> OnTriggerEnterAsObservable(Component& component);
Observable<Collider*> OnTriggerExitAsObservable(Component& component);
// Ends (one Unit, then the end) when the object is destroyed.
Observable<Unit> OnDestroyAsObservable(Component& component);

}  // namespace engine
