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
constexpr int kMaxSubSteps = 256;
constexpr int kResolveIterations = 4;
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
  _phaseId = _engine.AddPhase(Phase::Physics, PhaseOrder::kPhysicsStep, [this] { Step(); });
  // Room for a busy step from the start (several movers, contacts beginning and ending at once),
  // so steps do not grow their lists one by one as a play first meets such moments.
  constexpr size_t kRoom = 32;
  for (auto* list : {&_updateQueue, &_updateSpare, &_candidates, &_now}) list->reserve(kRoom);
  _pendingExits.reserve(kRoom);
  _eventSpare.reserve(kRoom);
  _ids.reserve(kRoom);
  _contactNodes.Reserve(kRoom);
}

PhysicsWorld::~PhysicsWorld() {
  _engine.RemovePhase(_phaseId);
  _proxies.ForEach([](SlotId, Proxy& p) { p.collider->_proxy = SlotId{}; });
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->Find<PhysicsWorld>() : nullptr;
}

Collider* PhysicsWorld::ColliderOf(ObjectId id) {
  // Ids in events and stacks are only ever taken from colliders (and components, below), and an id
  // finds only the very object it was taken from, so the cast cannot meet another type.
  return static_cast<Collider*>(Object::Find(id));
}

// --- registration -----------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  if (collider._proxy) return;
  Proxy proxy;
  proxy.collider = &collider;
  proxy.object = &collider.GetGameObject();
  proxy.colliderId = collider.Id();
  proxy.transformId = collider.GetTransform().Id();
  proxy.shape = collider.WorldShape();
  const Aabb bounds = BoundsOf(proxy.shape);
  proxy.cells = _grid.RangeOf(bounds);
  proxy.trigger = collider.IsTrigger();
  const SlotId id = _proxies.Create(proxy);
  collider._proxy = id;
  if (id.index >= _near.size()) _near.resize(static_cast<size_t>(id.index) + 1);
  _near[id.index].bounds = bounds;
  _near[id.index].trigger = proxy.trigger;
  _grid.Insert(id.index, ProxyAt(id.index).cells);
  LinkTransform(id.index);
  QueueUpdate(id.index);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (!collider._proxy) return;
  const uint32_t index = collider._proxy.index;
  const ObjectId self = collider.Id();
  const bool unloading = _engine.GetWorld().IsClearingScene();
  // A collider that is being destroyed is freed right after this: its partners hear of it now,
  // while it is still there to be named. One that is only disabled sends its exits next step.
  const bool tellNow = collider.IsDestroyPending() && !unloading;
  const size_t base = _ids.size();
  while (const uint32_t node = ProxyAt(index).firstContact) {
    const ObjectId other = ProxyAt(_contactNodes.At(node)->other).colliderId;
    RemoveContact(node);
    if (unloading) continue;
    if (tellNow) {
      _ids.push_back(other);
    } else {
      _pendingExits.push_back({false, self, other});
    }
  }
  _grid.Remove(index);
  UnlinkTransform(index);
  _proxies.DestroyAt(index);
  collider._proxy = SlotId{};
  for (size_t i = base; i < _ids.size(); ++i)
    if (Collider* other = ColliderOf(_ids[i])) DeliverTo(*other, self, false);
  _ids.resize(base);
}

void PhysicsWorld::ForgetCollider(Collider& collider) {
  Unregister(collider);
  // Exits still waiting from an earlier disable: the survivors get them now or never.
  const bool unloading = _engine.GetWorld().IsClearingScene();
  const ObjectId self = collider.Id();
  const size_t base = _ids.size();
  auto it = std::remove_if(_pendingExits.begin(), _pendingExits.end(), [&](const Event& e) {
    const bool involved = e.a == self || e.b == self;
    if (involved && !unloading) _ids.push_back(e.a == self ? e.b : e.a);
    return involved;
  });
  _pendingExits.erase(it, _pendingExits.end());
  for (size_t i = base; i < _ids.size(); ++i)
    if (Collider* other = ColliderOf(_ids[i])) DeliverTo(*other, self, false);
  _ids.resize(base);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
  if (collider._proxy) UpdateProxy(collider._proxy.index);
}

PhysicsWorld::TransformTable::TransformTable() : _rows(16), _shift(64 - 4) {}

PhysicsWorld::TransformEntry* PhysicsWorld::TransformTable::Find(uint32_t slot) {
  const size_t mask = _rows.size() - 1;
  for (size_t i = HomeOf(slot);; i = (i + 1) & mask) {
    Row& r = _rows[i];
    if (r.slot == slot) return &r.entry;
    if (r.slot == 0) return nullptr;
  }
}

PhysicsWorld::TransformEntry& PhysicsWorld::TransformTable::FindOrAdd(uint32_t slot) {
  if (TransformEntry* e = Find(slot)) return *e;
  if (2 * (_size + 1) > _rows.size()) Grow();
  const size_t mask = _rows.size() - 1;
  size_t i = HomeOf(slot);
  while (_rows[i].slot != 0) i = (i + 1) & mask;
  _rows[i] = {slot, {}};
  ++_size;
  return _rows[i].entry;
}

void PhysicsWorld::TransformTable::Erase(uint32_t slot) {
  const size_t mask = _rows.size() - 1;
  size_t i = HomeOf(slot);
  while (_rows[i].slot != slot) {
    if (_rows[i].slot == 0) return;
    i = (i + 1) & mask;
  }
  // Backward-shift deletion, as in the grid's cell table: no tombstones.
  for (size_t j = (i + 1) & mask; _rows[j].slot != 0; j = (j + 1) & mask) {
    const size_t home = HomeOf(_rows[j].slot);
    const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (stays) continue;
    _rows[i] = _rows[j];
    i = j;
  }
  _rows[i] = Row{};
  --_size;
}

void PhysicsWorld::TransformTable::Grow() {
  std::vector<Row> old(_rows.size() * 2);
  old.swap(_rows);
  --_shift;
  const size_t mask = _rows.size() - 1;
  for (const Row& r : old) {
    if (r.slot == 0) continue;
    size_t i = HomeOf(r.slot);
    while (_rows[i].slot != 0) i = (i + 1) & mask;
    _rows[i] = r;
  }
}

void PhysicsWorld::LinkTransform(uint32_t index) {
  Proxy& p = ProxyAt(index);
  const ObjectId t = p.transformId;
  TransformEntry& e = _byTransform.FindOrAdd(t.index);
  if (e.generation != t.generation) e = {t.generation, 0};  // a slot of a transform gone before
  p.nextOnTransform = e.firstProxy;
  e.firstProxy = index;
}

void PhysicsWorld::UnlinkTransform(uint32_t index) {
  Proxy& p = ProxyAt(index);
  TransformEntry* e = _byTransform.Find(p.transformId.index);
  uint32_t* link = &e->firstProxy;
  while (*link != index) link = &ProxyAt(*link).nextOnTransform;
  *link = p.nextOnTransform;
  if (e->firstProxy == 0) _byTransform.Erase(p.transformId.index);
}

void PhysicsWorld::UpdateProxy(uint32_t index) {
  Proxy& p = ProxyAt(index);
  // The shape is stored last: copying it in wide pieces straight after the collider wrote it field
  // by field would wait for those writes to land.
  const Shape shape = p.collider->WorldShape();
  const Aabb bounds = BoundsOf(shape);
  _near[index].bounds = bounds;
  p.trigger = _near[index].trigger = p.collider->IsTrigger();
  const SpatialGrid::CellRange cells = _grid.RangeOf(bounds);
  if (!(cells == p.cells)) {
    _grid.Move(index, p.cells, cells);
    p.cells = cells;
  }
  QueueUpdate(index);
  p.shape = shape;
}

void PhysicsWorld::QueueUpdate(uint32_t index) {
  Proxy& p = ProxyAt(index);
  if (p.queued) return;
  p.queued = true;
  _updateQueue.push_back(index);
}

void PhysicsWorld::SyncTransforms() {
  _engine.GetWorld().GetTransformChanges().Take(TransformChannel::Physics, _changedTransforms);
  for (const Ref<Transform>& ref : _changedTransforms) {
    const ObjectId t = ref.Id();
    const TransformEntry* e = _byTransform.Find(t.index);
    if (!e || e->generation != t.generation) continue;
    for (uint32_t i = e->firstProxy; i != 0; i = ProxyAt(i).nextOnTransform) UpdateProxy(i);
  }
}

// --- contacts ---------------------------------------------------------------------------------

void PhysicsWorld::AddContact(uint32_t a, uint32_t b) {
  const uint32_t na = _contactNodes.Create({a, b, 0, 0, 0}).index;
  const uint32_t nb = _contactNodes.Create({b, a, na, 0, 0}).index;
  _contactNodes.At(na)->twin = nb;
  for (const uint32_t node : {na, nb}) {
    ContactNode& n = *_contactNodes.At(node);
    Proxy& owner = ProxyAt(n.proxy);
    n.prev = owner.lastContact;
    if (owner.lastContact) {
      _contactNodes.At(owner.lastContact)->next = node;
    } else {
      owner.firstContact = node;
    }
    owner.lastContact = node;
  }
  ++_contactCount;
}

void PhysicsWorld::Unlink(uint32_t node) {
  const ContactNode n = *_contactNodes.At(node);
  Proxy& owner = ProxyAt(n.proxy);
  if (n.prev) {
    _contactNodes.At(n.prev)->next = n.next;
  } else {
    owner.firstContact = n.next;
  }
  if (n.next) {
    _contactNodes.At(n.next)->prev = n.prev;
  } else {
    owner.lastContact = n.prev;
  }
  _contactNodes.DestroyAt(node);
}

void PhysicsWorld::RemoveContact(uint32_t node) {
  const uint32_t twin = _contactNodes.At(node)->twin;
  Unlink(node);
  Unlink(twin);
  --_contactCount;
}

// --- the step ---------------------------------------------------------------------------------

void PhysicsWorld::NewSearch() {
  if (++_stamp != 0) return;
  for (Near& n : _near) n.stamp = 0;
  _stamp = 1;
}

template <class F>
auto PhysicsWorld::OncePerSearch(const Aabb& bounds, F& pass) {
  return [this, &bounds, &pass](uint32_t id) {
    Near& n = _near[id];
    if (n.stamp == _stamp) return;
    n.stamp = _stamp;
    if (n.bounds.Overlaps(bounds)) pass(id);
  };
}

template <class F>
void PhysicsWorld::VisitFromList(size_t base, F& visit) {
  // By index up to this search's own end: a visitor's searches push (and pop) above it.
  const size_t end = _candidates.size();
  for (size_t i = base; i < end; ++i) visit(_candidates[i]);
  _candidates.resize(base);
}

template <class F>
void PhysicsWorld::ForEachCandidate(const Aabb& bounds, F&& visit) {
  NewSearch();
  const size_t base = _candidates.size();
  auto keep = [this](uint32_t id) { _candidates.push_back(id); };
  _grid.Query(bounds, OncePerSearch(bounds, keep));
  VisitFromList(base, visit);
}

template <class F>
void PhysicsWorld::ForEachSolidCandidate(const Aabb& bounds, SpatialGrid::IdCache& cache, F&& visit) {
  NewSearch();
  const size_t base = _candidates.size();
  // The cache keeps the solid ids of the cells (each once); the bounds are checked every time.
  auto solid = [this](uint32_t id) {
    Near& n = _near[id];
    if (n.trigger || n.stamp == _stamp) return false;
    n.stamp = _stamp;
    return true;
  };
  auto near = [this, &bounds](uint32_t id) {
    if (_near[id].bounds.Overlaps(bounds)) _candidates.push_back(id);
  };
  if (!_grid.Query(bounds, cache, solid, near)) {
    NewSearch();
    auto keep = [this](uint32_t id) {
      if (!_near[id].trigger) _candidates.push_back(id);
    };
    _grid.Query(bounds, OncePerSearch(bounds, keep));
  }
  VisitFromList(base, visit);
}

template <class F>
void PhysicsWorld::ForEachNeighbour(uint32_t index, F&& visit) {
  const Aabb bounds = _near[index].bounds;
  NeighbourList& list = _neighbourLists[index % kNeighbourLists];
  if (list.owner != index || list.version != _grid.EntryVersion()) {
    // Walk the cells the proxy sits in (its own entries lead to them) and keep what they hold.
    list.owner = 0;
    list.count = 0;
    NewSearch();
    bool fits = true;
    auto keep = [&](uint32_t id) {
      Near& n = _near[id];
      if (n.stamp == _stamp) return;
      n.stamp = _stamp;
      if (id == index) return;
      if (list.count == NeighbourList::kMaxIds) {
        fits = false;
        return;
      }
      list.ids[list.count++] = id;
    };
    if (!_grid.QueryAround(index, keep) || !fits) {
      // Oversized, or too many to keep: the search by bounds, as it comes.
      NewSearch();
      auto once = OncePerSearch(bounds, visit);
      if (!_grid.QueryAround(index, once)) _grid.Query(bounds, once);
      return;
    }
    list.owner = index;
    list.version = _grid.EntryVersion();
  }
  for (int i = 0; i < list.count; ++i)
    if (_near[list.ids[i]].bounds.Overlaps(bounds)) visit(list.ids[i]);
}

bool PhysicsWorld::IsDescendantOrSelf(const GameObject* object, const GameObject* root) {
  for (const GameObject* g = object; g; g = g->Parent())
    if (g == root) return true;
  return false;
}

bool PhysicsWorld::Related(const GameObject* a, const GameObject* b) {
  return IsDescendantOrSelf(a, b) || IsDescendantOrSelf(b, a);
}

void PhysicsWorld::Step() {
  SyncTransforms();
  std::vector<Event> events;
  events.swap(_eventSpare);
  events.insert(events.end(), _pendingExits.begin(), _pendingExits.end());
  _pendingExits.clear();

  std::vector<uint32_t> queue;
  queue.swap(_updateQueue);
  _updateQueue.swap(_updateSpare);
  _lastUpdated = 0;
  for (const uint32_t index : queue) {
    Proxy* p = _proxies.At(index);
    if (!p || !p->queued) continue;
    p->queued = false;
    ++_lastUpdated;
    UpdateContacts(index, events);
  }
  queue.clear();
  _updateSpare.swap(queue);

  Deliver(events);
  events.clear();
  _eventSpare.swap(events);
}

void PhysicsWorld::UpdateContacts(uint32_t index, std::vector<Event>& events) {
  _now.clear();
  if (!ProxyAt(index).collider->IsDestroyPending()) {
    const Proxy& p = ProxyAt(index);
    const bool trigger = p.trigger;
    ForEachNeighbour(index, [&](uint32_t q) {
      if (q == index || (!trigger && !_near[q].trigger)) return;
      const Proxy& other = ProxyAt(q);
      if (other.collider->IsDestroyPending() || Related(p.object, other.object)) return;
      if (Overlap(p.shape, other.shape)) _now.push_back(q);
    });
  }
  // Mark what touches now; contacts that still touch drop the mark, so what keeps it is new.
  if (++_mark == 0) {
    _proxies.ForEach([](SlotId, Proxy& p) { p.mark = 0; });
    _mark = 1;
  }
  for (const uint32_t q : _now) ProxyAt(q).mark = _mark;
  const ObjectId self = ProxyAt(index).colliderId;
  // Contacts that ended (in the order they began), then contacts that began.
  for (uint32_t node = ProxyAt(index).firstContact; node != 0;) {
    const ContactNode n = *_contactNodes.At(node);
    Proxy& other = ProxyAt(n.other);
    if (other.mark == _mark) {
      other.mark = 0;
    } else {
      RemoveContact(node);
      events.push_back({false, self, other.colliderId});
    }
    node = n.next;
  }
  for (const uint32_t q : _now) {
    if (ProxyAt(q).mark != _mark) continue;
    AddContact(index, q);
    events.push_back({true, self, ProxyAt(q).colliderId});
  }
}

void PhysicsWorld::Deliver(const std::vector<Event>& events) {
  for (const Event& e : events) {
    Collider* a = ColliderOf(e.a);
    if (!a || !ColliderOf(e.b)) continue;
    DeliverTo(*a, e.b, e.enter);
    // The first side's handlers may have destroyed either collider.
    Collider* b = ColliderOf(e.b);
    if (b && ColliderOf(e.a)) DeliverTo(*b, e.a, e.enter);
  }
}

void PhysicsWorld::DeliverTo(Collider& receiver, ObjectId other, bool enter) {
  GameObject& object = receiver.GetGameObject();
  if (object.IsDestroyPending() || !object.ActiveInHierarchy()) return;
  // From a snapshot of ids: a handler may add components, and ids notice any that went away.
  const size_t base = _ids.size();
  for (const auto& c : object.Components()) _ids.push_back(c->Id());
  const size_t end = _ids.size();
  for (size_t i = base; i < end; ++i) {
    // Components are the only objects a GameObject lists, and the id finds only the one it named.
    Component* c = static_cast<Component*>(Object::Find(_ids[i]));
    Collider* o = ColliderOf(other);
    if (!o) break;
    if (!c || c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
    if (enter) {
      c->OnTriggerEnter(*o);
    } else {
      c->OnTriggerExit(*o);
    }
  }
  _ids.resize(base);
}

size_t PhysicsWorld::MemoryBytes() const {
  return _proxies.SlotCount() * (sizeof(Proxy) + 16) + _contactNodes.SlotCount() * (sizeof(ContactNode) + 16) +
         _byTransform.MemoryBytes() +
         (_updateQueue.capacity() + _updateSpare.capacity() + _candidates.capacity() + _now.capacity()) *
             sizeof(uint32_t) +
         (_pendingExits.capacity() + _eventSpare.capacity()) * sizeof(Event) + _ids.capacity() * sizeof(ObjectId) +
         _grid.MemoryBytes();
}

// --- queries ----------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, QueryTriggers triggers) {
  SyncTransforms();
  std::vector<Collider*> out;
  const Shape sphere = Shape::Sphere(center, radius);
  ForEachCandidate(BoundsOf(sphere), [&](uint32_t q) {
    const Proxy& p = ProxyAt(q);
    if (p.trigger && triggers == QueryTriggers::Ignore) return;
    if (p.collider->IsDestroyPending()) return;
    Contact c;
    if (ComputeContact(sphere, p.shape, 0.0f, c) && c.depth >= 0.0f) out.push_back(p.collider);
  });
  return out;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           QueryTriggers triggers) {
  SyncTransforms();
  const float length = glm::length(direction);
  if (!(length > 1e-12f)) return false;
  const glm::vec3 dir = direction / length;
  maxDistance = std::clamp(maxDistance, 0.0f, kMaxRayDistance);
  // Walk the ray one cell length at a time; stop once the best hit lies before the next chunk.
  const float chunk = _grid.CellSize();
  float best = maxDistance;
  bool found = false;
  for (float from = 0.0f; from <= maxDistance; from += chunk) {
    const float to = std::min(from + chunk, maxDistance);
    const glm::vec3 p0 = origin + dir * from, p1 = origin + dir * to;
    const Aabb piece{glm::min(p0, p1) - glm::vec3(1e-4f), glm::max(p0, p1) + glm::vec3(1e-4f)};
    ForEachCandidate(piece, [&](uint32_t q) {
      const Proxy& p = ProxyAt(q);
      if (p.trigger && triggers == QueryTriggers::Ignore) return;
      if (p.collider->IsDestroyPending()) return;
      RayHit h;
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
  const CharacterController::Placement placement = controller.CurrentPlacement();
  const float maxStep = std::max(placement.radius * kSubStepPerRadius, 0.01f);
  const float distance = glm::length(displacement);
  const int steps = std::clamp(static_cast<int>(std::ceil(distance / maxStep)), 1, kMaxSubSteps);
  const glm::vec3 step = displacement / static_cast<float>(steps);
  CollisionFlags flags = CollisionFlags::None;
  for (int i = 0; i < steps; ++i) {
    position += step;
    ResolveCharacter(controller, placement, position, flags);
  }
  transform.SetPosition(position);
  const float dt = Time::DeltaTime();
  controller._velocity = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
  controller._flags = flags;
  return flags;
}

void PhysicsWorld::ResolveCharacter(CharacterController& controller, const CharacterController::Placement& placement,
                                    glm::vec3& position, CollisionFlags& flags) {
  const GameObject* self = &controller.GetGameObject();
  const float skin = std::max(controller.SkinWidth(), 0.0f);
  for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
    Shape shape = placement.At(position);
    Aabb bounds = BoundsOf(shape);
    bounds.min -= glm::vec3(skin);
    bounds.max += glm::vec3(skin);
    bool pushed = false;
    ForEachSolidCandidate(bounds, controller._solids, [&](uint32_t q) {
      const Proxy& p = ProxyAt(q);
      if (p.collider == &controller || p.collider->IsDestroyPending()) return;
      if (IsDescendantOrSelf(p.object, self)) return;
      Contact c;
      if (!ComputeContact(shape, p.shape, skin, c)) return;
      if (c.normal.y > kGroundCosine) {
        flags = flags | CollisionFlags::Below;
      } else if (c.normal.y < -kGroundCosine) {
        flags = flags | CollisionFlags::Above;
      } else {
        flags = flags | CollisionFlags::Sides;
      }
      if (c.depth > 1e-6f) {
        position += c.normal * c.depth;
        shape = placement.At(position);
        pushed = true;
      }
    });
    if (!pushed) break;
  }
}

}  // namespace engine
