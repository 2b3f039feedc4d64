// PhysicsWorld (see PhysicsWorld.h): proxy slots per registered collider, incremental contact
// updates for moved colliders only, buffered trigger events, queries and the character mover.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Normals steeper than this (cosine to +Y) count as ground or ceiling for the mover's flags.
constexpr float kGroundCosine = 0.7f;
// The mover advances in sub-steps of at most this share of its radius, so it cannot pass through
// a wall between two checks.
constexpr float kSubStepPerRadius = 0.5f;
// Caps the work of one Move. With radius 0.5 a sub-step is at most 0.25, so a displacement beyond
// 64 units gets sub-steps longer than that.
constexpr int kMaxSubSteps = 256;
constexpr int kResolveIterations = 4;

void EraseValue(std::vector<uint32_t>& v, uint32_t value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) v.erase(it);
}
bool Contains(const std::vector<uint32_t>& v, uint32_t value) {
  return std::find(v.begin(), v.end(), value) != v.end();
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
  _phaseId = _engine.AddPhase(Phase::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  // The phase callback captures this, so it has to go before the members do. Colliders that
  // outlive the world then read as unregistered.
  _engine.RemovePhase(_phaseId);
  for (Proxy& p : _proxies)
    if (p.alive) p.collider->_proxy = -1;
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}

// --- registration -----------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  if (collider._proxy >= 0) return;
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<uint32_t>(_proxies.size());
    _proxies.emplace_back();
  }
  Proxy& p = _proxies[index];
  p.collider = &collider;
  p.object = &collider.GetGameObject();
  p.shape = collider.WorldShape();
  p.bounds = BoundsOf(p.shape);
  p.cells = _grid.RangeOf(p.bounds);
  p.trigger = collider.IsTrigger();
  p.contacts.clear();
  p.alive = true;
  // A reused slot may still be in the update queue from its former owner. It is then queued twice,
  // and the second visit in Step finds its contacts already up to date.
  p.queued = false;
  collider._proxy = static_cast<int32_t>(index);
  _grid.Insert(index, p.cells);
  ++_liveCount;
  // Contacts are looked for in the next Step, so registering runs no trigger handlers.
  QueueUpdate(index);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (collider._proxy < 0) return;
  const uint32_t index = static_cast<uint32_t>(collider._proxy);
  Proxy& p = _proxies[index];
  std::vector<uint32_t> partners;
  // The partner list is taken out before the slot is given up, because a handler called below may
  // register a collider that reuses the slot.
  partners.swap(p.contacts);
  _grid.Remove(index, p.cells);
  p.alive = false;
  p.collider = nullptr;
  p.object = nullptr;
  collider._proxy = -1;
  _free.push_back(index);
  --_liveCount;

  const bool unloading = _engine.GetWorld().IsClearingScene();
  // A collider that is being destroyed is freed right after this: its partners hear of it now,
  // while it is still there to be named. One that is only disabled sends its exits next step.
  std::vector<Ref<Collider>> tellNow;
  for (uint32_t q : partners) {
    Proxy& other = _proxies[q];
    // Contacts are stored on both sides, so the back reference goes even during a scene unload,
    // when no exits are sent; otherwise a partner would keep an index that may later mean another
    // collider.
    EraseValue(other.contacts, index);
    if (unloading) continue;
    if (collider.IsDestroyPending()) {
      tellNow.emplace_back(other.collider);
    } else {
      _pendingExits.push_back({false, Ref<Collider>(&collider), Ref<Collider>(other.collider)});
    }
  }
  // Runs only once every partner list is consistent, since handlers may change the world. Only the
  // survivors are told; the collider being destroyed gets no exit call of its own.
  for (auto& ref : tellNow)
    if (Collider* other = ref.Get()) DeliverTo(*other, collider, false);
}

void PhysicsWorld::ForgetCollider(Collider& collider) {
  Unregister(collider);
  // Exits still waiting from an earlier disable: the survivors get them now or never.
  const bool unloading = _engine.GetWorld().IsClearingScene();
  std::vector<Event> mine;
  // The events are collected first and delivered after the erase, because a handler that disables
  // a collider may append to the pending exits while they would still be walked.
  auto it = std::remove_if(_pendingExits.begin(), _pendingExits.end(), [&](const Event& e) {
    const bool involved = e.a.Get() == &collider || e.b.Get() == &collider;
    if (involved && !unloading) mine.push_back(e);
    return involved;
  });
  _pendingExits.erase(it, _pendingExits.end());
  for (const Event& e : mine) {
    Collider* other = e.a.Get() == &collider ? e.b.Get() : e.a.Get();
    if (other) DeliverTo(*other, collider, false);
  }
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
  if (collider._proxy >= 0) UpdateProxy(static_cast<uint32_t>(collider._proxy));
}

void PhysicsWorld::UpdateProxy(uint32_t index) {
  Proxy& p = _proxies[index];
  p.shape = p.collider->WorldShape();
  p.bounds = BoundsOf(p.shape);
  p.trigger = p.collider->IsTrigger();
  const SpatialGrid::CellRange cells = _grid.RangeOf(p.bounds);
  // The grid is touched only when the box crosses into other cells. Removal needs the old range,
  // so it comes before the new one is stored.
  if (!(cells == p.cells)) {
    _grid.Remove(index, p.cells);
    p.cells = cells;
    _grid.Insert(index, p.cells);
  }
  // Queued even when the cells are unchanged, since a small move or a trigger switch can begin or
  // end contacts.
  QueueUpdate(index);
}

void PhysicsWorld::QueueUpdate(uint32_t index) {
  Proxy& p = _proxies[index];
  if (p.queued) return;
  p.queued = true;
  _updateQueue.push_back(index);
}

void PhysicsWorld::SyncTransforms() {
  for (const Ref<Transform>& ref : Transform::TakeChangedTransforms()) {
    Transform* t = ref.Get();
    if (!t) continue;
    // One object may hold several colliders, and each registered one has to follow the move.
    for (const auto& component : t->GetGameObject().Components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (collider && collider->_proxy >= 0) UpdateProxy(static_cast<uint32_t>(collider->_proxy));
    }
  }
}

// --- the step ---------------------------------------------------------------------------------

template <class F>
void PhysicsWorld::ForEachCandidate(const Aabb& bounds, F&& visit) {
  // A proxy spanning several cells can be reported several times; the stamp of the current query
  // marks it as seen. When the counter wraps to 0 all stamps are reset, so an old one cannot match
  // a new query.
  if (++_stamp == 0) {
    for (Proxy& p : _proxies) p.stamp = 0;
    _stamp = 1;
  }
  _scratch.clear();
  _grid.Query(bounds, [&](uint32_t id) {
    Proxy& p = _proxies[id];
    if (p.stamp == _stamp || !p.alive) return;
    p.stamp = _stamp;
    // Sharing a cell does not mean touching, so the boxes are compared before a proxy becomes a
    // candidate.
    if (p.bounds.Overlaps(bounds)) _scratch.push_back(id);
  });
  // Visit from a copy: the visitor may run queries of its own.
  const std::vector<uint32_t> candidates = _scratch;
  for (uint32_t id : candidates) visit(id);
}

bool PhysicsWorld::IsDescendantOrSelf(const GameObject* object, const GameObject* root) {
  for (const GameObject* g = object; g; g = g->Parent())
    if (g == root) return true;
  return false;
}

bool PhysicsWorld::Related(const GameObject* a, const GameObject* b) {
  return IsDescendantOrSelf(a, b) || IsDescendantOrSelf(b, a);
}

// Brings contacts up to date for the queued proxies only, then delivers all events at the end,
// when the lists are settled. Each change is written to both sides, so a pair yields one event
// even if both moved: if 3 and 5 begin to overlap, visiting 3 records the contact in both, and
// visiting 5 finds it already known.
void PhysicsWorld::Step() {
  SyncTransforms();
  std::vector<Event> events;
  // Exits left by disabled colliders go out ahead of the changes found in this step.
  events.swap(_pendingExits);

  std::vector<uint32_t> queue;
  // Swapped out, so whatever handlers move or register during delivery is queued for the next
  // step.
  queue.swap(_updateQueue);
  _lastUpdated = 0;
  std::vector<uint32_t> now;
  for (uint32_t index : queue) {
    // The collider may have been unregistered after it was queued, leaving a freed slot without a
    // collider.
    if (!_proxies[index].alive) continue;
    _proxies[index].queued = false;
    ++_lastUpdated;
    const bool selfGone = _proxies[index].collider->IsDestroyPending();

    now.clear();
    // For a collider about to be destroyed the list stays empty, so all its contacts end below.
    if (!selfGone) {
      ForEachCandidate(_proxies[index].bounds, [&](uint32_t q) {
        if (q == index) return;
        const Proxy& p = _proxies[index];
        const Proxy& other = _proxies[q];
        // Two solid colliders form no contact; at least one side has to be a trigger.
        if (!p.trigger && !other.trigger) return;
        if (other.collider->IsDestroyPending() || Related(p.object, other.object)) return;
        if (Overlap(p.shape, other.shape)) now.push_back(q);
      });
    }
    // Contacts that ended, then contacts that began.
    const std::vector<uint32_t> before = _proxies[index].contacts;
    // Walks a copy, because the loop erases from the live list.
    for (uint32_t q : before) {
      if (Contains(now, q)) continue;
      EraseValue(_proxies[index].contacts, q);
      EraseValue(_proxies[q].contacts, index);
      events.push_back({false, Ref<Collider>(_proxies[index].collider), Ref<Collider>(_proxies[q].collider)});
    }
    for (uint32_t q : now) {
      if (Contains(before, q)) continue;
      _proxies[index].contacts.push_back(q);
      _proxies[q].contacts.push_back(index);
      events.push_back({true, Ref<Collider>(_proxies[index].collider), Ref<Collider>(_proxies[q].collider)});
    }
  }
  Deliver(events);
}

void PhysicsWorld::Deliver(const std::vector<Event>& events) {
  for (const Event& e : events) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) continue;
    DeliverTo(*a, *b, e.enter);
    // The first handler may have destroyed either collider, so both references are resolved again
    // before the other side is told.
    if ((a = e.a.Get()) && (b = e.b.Get())) DeliverTo(*b, *a, e.enter);
  }
}

void PhysicsWorld::DeliverTo(Collider& receiver, Collider& other, bool enter) {
  GameObject& object = receiver.GetGameObject();
  // Only the object has to be active here, not the receiving collider enabled, so an object whose
  // collider was merely disabled still hears the exit through its enabled components.
  if (object.IsDestroyPending() || !object.ActiveInHierarchy()) return;
  // From a snapshot: a handler may add components; Refs notice any that went away.
  std::vector<Ref<Component>> components;
  components.reserve(object.Components().size());
  for (const auto& c : object.Components()) components.emplace_back(c.get());
  const Ref<Collider> otherRef(&other);
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    Collider* o = otherRef.Get();
    if (!o) return;
    if (!c || c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
    if (enter) {
      c->OnTriggerEnter(*o);
    } else {
      c->OnTriggerExit(*o);
    }
  }
}

size_t PhysicsWorld::ContactCount() const {
  size_t n = 0;
  for (const Proxy& p : _proxies)
    if (p.alive) n += p.contacts.size();
  // Each pair is stored on both sides: three touching pairs make six entries.
  return n / 2;
}

size_t PhysicsWorld::MemoryBytes() const {
  size_t bytes = _proxies.capacity() * sizeof(Proxy) + _free.capacity() * sizeof(uint32_t) +
                 _updateQueue.capacity() * sizeof(uint32_t) + _pendingExits.capacity() * sizeof(Event);
  for (const Proxy& p : _proxies) bytes += p.contacts.capacity() * sizeof(uint32_t);
  return bytes + _grid.MemoryBytes();
}

// --- queries ----------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, QueryTriggers triggers) {
  SyncTransforms();
  std::vector<Collider*> out;
  const Shape sphere = Shape::Sphere(center, radius);
  ForEachCandidate(BoundsOf(sphere), [&](uint32_t q) {
    const Proxy& p = _proxies[q];
    if (p.trigger && triggers == QueryTriggers::Ignore) return;
    if (p.collider->IsDestroyPending()) return;
    Contact c;
    // A depth of exactly zero, a mere touch, counts as an overlap.
    if (ComputeContact(sphere, p.shape, 0.0f, c) && c.depth >= 0.0f) out.push_back(p.collider);
  });
  return out;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           QueryTriggers triggers) {
  SyncTransforms();
  const float length = glm::length(direction);
  // Written as a negated comparison so that a NaN length is refused along with a zero one.
  if (!(length > 1e-12f)) return false;
  const glm::vec3 dir = direction / length;
  maxDistance = std::clamp(maxDistance, 0.0f, kMaxRayDistance);
  // Walk the ray one cell length at a time; stop once the best hit lies before the next chunk.
  const float chunk = _grid.CellSize();
  float best = maxDistance;
  bool found = false;
  // A hit may come from a large collider that reaches beyond this chunk. With cells of 4 units, a
  // hit at 9 found in the chunk 0 to 4 stays provisional, because something nearer may lie in 4 to
  // 8; a hit at 3 ends the walk at once.
  for (float from = 0.0f; from <= maxDistance; from += chunk) {
    const float to = std::min(from + chunk, maxDistance);
    const glm::vec3 p0 = origin + dir * from, p1 = origin + dir * to;
    const Aabb piece{glm::min(p0, p1) - glm::vec3(1e-4f), glm::max(p0, p1) + glm::vec3(1e-4f)};
    ForEachCandidate(piece, [&](uint32_t q) {
      const Proxy& p = _proxies[q];
      if (p.trigger && triggers == QueryTriggers::Ignore) return;
      if (p.collider->IsDestroyPending()) return;
      RayHit h;
      // The first hit is taken without reading hit.distance, which may hold a caller's old value.
      // Each hit shortens the range for the shapes tested after it.
      if (RayCast(p.shape, origin, dir, best, h) && (!found || h.distance < hit.distance)) {
        found = true;
        best = h.distance;
        hit.collider = p.collider;
        hit.distance = h.distance;
        hit.normal = h.normal;
        hit.point = origin + dir * h.distance;
      }
    });
    if ((found && best <= to) || to >= maxDistance) break;
  }
  return found;
}

// --- the character mover ----------------------------------------------------------------------

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& controller, const glm::vec3& displacement) {
  SyncTransforms();
  Transform& transform = controller.GetTransform();
  const glm::vec3 start = transform.Position();
  glm::vec3 position = start;
  const float radius = controller.ShapeAt(start).radius;
  // The floor keeps a tiny or zero radius from causing a division by zero or needlessly many
  // sub-steps.
  const float maxStep = std::max(radius * kSubStepPerRadius, 0.01f);
  const float distance = glm::length(displacement);
  // With radius 0.5, a move of 1.1 gives ceil(1.1 / 0.25) = 5 sub-steps of 0.22. A zero move still
  // makes one, which refreshes the flags and resolves overlaps.
  const int steps = std::clamp(static_cast<int>(std::ceil(distance / maxStep)), 1, kMaxSubSteps);
  const glm::vec3 step = displacement / static_cast<float>(steps);
  CollisionFlags flags = CollisionFlags::None;
  for (int i = 0; i < steps; ++i) {
    position += step;
    ResolveCharacter(controller, position, flags);
  }
  // The transform is written once, after all sub-steps; until then the capsule is tested at the
  // local position.
  transform.SetPosition(position);
  const float dt = Time::DeltaTime();
  // Uses the distance left after collisions, and is zero while time stands still.
  controller._velocity = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
  controller._flags = flags;
  return flags;
}

void PhysicsWorld::ResolveCharacter(CharacterController& controller, glm::vec3& position, CollisionFlags& flags) {
  const GameObject* self = &controller.GetGameObject();
  const float skin = std::max(controller.SkinWidth(), 0.0f);
  // Being pushed out of one collider can press the capsule into another, as in a corner, so the
  // check repeats until a pass pushes nothing or the limit is reached.
  for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
    Aabb bounds = BoundsOf(controller.ShapeAt(position));
    // Widened by the skin so that colliders near enough to set a flag are found even without an
    // overlap.
    bounds.min -= glm::vec3(skin);
    bounds.max += glm::vec3(skin);
    bool pushed = false;
    ForEachCandidate(bounds, [&](uint32_t q) {
      const Proxy& p = _proxies[q];
      if (p.trigger || p.collider == &controller || p.collider->IsDestroyPending()) return;
      // Colliders on the character's own object or its children move along with it and must not
      // block it.
      if (IsDescendantOrSelf(p.object, self)) return;
      Contact c;
      // The shape is rebuilt for each candidate, because an earlier one in the same pass may have
      // moved the position.
      if (!ComputeContact(controller.ShapeAt(position), p.shape, skin, c)) return;
      // A normal with y of 0.8 counts as ground, one with 0.6 as a side.
      if (c.normal.y > kGroundCosine) {
        flags = flags | CollisionFlags::Below;
      } else if (c.normal.y < -kGroundCosine) {
        flags = flags | CollisionFlags::Above;
      } else {
        flags = flags | CollisionFlags::Sides;
      }
      // A contact merely within the skin has set its flag above but does not push. Moving out
      // along the normal leaves the motion along the surface, which makes the character slide.
      if (c.depth > 1e-6f) {
        position += c.normal * c.depth;
        pushed = true;
      }
    });
    if (!pushed) break;
  }
}

}  // namespace engine
