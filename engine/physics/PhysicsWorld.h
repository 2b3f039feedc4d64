// PhysicsWorld: the engine service that knows every registered collider. Reach it with
// engine.Of<engine::PhysicsWorld>(). Once per fixed step (Phase::Physics) it takes the
// transforms that changed, updates only those colliders in its spatial grid, recomputes the
// contacts of triggers with any other collider that moved, and then delivers OnTriggerEnter /
// OnTriggerExit to every active component of both objects. Each contact enters once and exits once;
// a collider that is disabled sends its exits at the next step, one that is destroyed sends them
// to the surviving side before it goes; a scene being unloaded sends none. Colliders of one object,
// or of an object and its descendants, never form contacts. Also answers overlap and ray queries
// and runs the character mover. It does not simulate bodies: nothing falls or bounces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SlotPool.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0, 1, 0};
  float distance = 0.0f;
};

class PhysicsWorld : public Service {
 public:
  static constexpr float kMaxRayDistance = 10000.0f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's physics world if it exists (never creates one).
  static PhysicsWorld* Find();

  // One physics step: sync moved colliders, recompute trigger contacts, deliver events.
  void Step();
  // Brings moved colliders up to date in the grid now (queries and the mover call it).
  void SyncTransforms();

  // Colliders whose shape overlaps or touches the sphere, in grid order.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  // Nearest collider hit by the ray within maxDistance (direction need not be unit length).
  // Colliders that contain the origin are not hit.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kMaxRayDistance, QueryTriggers triggers = QueryTriggers::Collide);

  // The character mover's work (CharacterController::Move calls it).
  CollisionFlags MoveCharacter(CharacterController& controller, const glm::vec3& displacement);

  // Called by colliders.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void RefreshCollider(Collider& collider);
  void ForgetCollider(Collider& collider);

  // Figures for tests and benchmarks.
  size_t ColliderCount() const { return _proxies.Count(); }
  size_t ContactCount() const { return _contactCount; }
  // Colliders whose contacts the last Step recomputed.
  size_t LastStepUpdatedCount() const { return _lastUpdated; }
  const SpatialGrid& Grid() const { return _grid; }
  size_t MemoryBytes() const;

 private:
  // Slot numbers of the proxy pool are the grid's ids; 0 means none.
  struct Proxy {
    Collider* collider = nullptr;  // valid while in the pool: colliders unregister before they are freed
    GameObject* object = nullptr;
    ObjectId colliderId;           // names the collider in events, which may outlive it
    ObjectId transformId;
    Shape shape;
    SpatialGrid::CellRange cells;
    uint32_t firstContact = 0, lastContact = 0;  // its contact nodes, in the order they began
    uint32_t nextOnTransform = 0;                // the next proxy of the same transform
    uint32_t mark = 0;                           // contact diffing within a step
    bool trigger = false;
    bool queued = false;
  };
  // What a candidate search reads of every proxy it meets, kept apart from the proxies and by
  // their slot number: bounds and the de-duplication stamp.
  struct Near {
    Aabb bounds;
    uint32_t stamp = 0;
    bool trigger = false;
  };
  // Each contact is a pair of nodes, one on each side's list, each knowing its twin.
  struct ContactNode {
    uint32_t proxy = 0;  // the list's owner
    uint32_t other = 0;  // the partner
    uint32_t twin = 0;   // the partner's node for this contact
    uint32_t prev = 0, next = 0;
  };
  // The proxies of one transform, found by the transform's object slot: the change list names
  // transforms, and this is how a moved transform reaches its colliders without looking through
  // its object's components. Kept only for transforms with colliders (slot numbers are shared by
  // every object of the program, so a table by slot would grow with all of them).
  struct TransformEntry {
    uint32_t generation = 0;
    uint32_t firstProxy = 0;
  };
  // Those entries by the transform's slot: open addressing with linear probing in a power-of-two
  // table at most half full, so a moved transform finds its colliders with one multiplication
  // and (nearly always) one read, where a node-based map divides and chases pointers.
  class TransformTable {
   public:
    TransformTable();
    TransformEntry* Find(uint32_t slot);
    TransformEntry& FindOrAdd(uint32_t slot);
    void Erase(uint32_t slot);
    size_t Size() const { return _size; }
    size_t MemoryBytes() const { return _rows.capacity() * sizeof(Row); }

   private:
    struct Row {
      uint32_t slot = 0;  // 0: empty (object slot 0 is never used)
      TransformEntry entry;
    };
    size_t HomeOf(uint32_t slot) const { return static_cast<size_t>((slot * 0x9E3779B97F4A7C15ull) >> _shift); }
    void Grow();
    std::vector<Row> _rows;
    int _shift;
    size_t _size = 0;
  };
  // The ids a moving proxy met in its cells (itself left out, each once, in the order the grid
  // gives them), kept while no entry of the grid comes or goes: a collider that moves within the
  // cells it covers then finds its neighbours without walking the cells again. A few such lists,
  // by proxy slot; a proxy with more neighbours than one holds walks the cells every time.
  struct NeighbourList {
    static constexpr int kMaxIds = 24;
    uint32_t owner = 0;        // proxy slot; 0: empty
    uint64_t version = 0;      // the grid's entry version when filled
    int count = 0;
    uint32_t ids[kMaxIds];
  };
  static constexpr size_t kNeighbourLists = 8;
  struct Event {
    bool enter;
    ObjectId a, b;
  };

  Proxy& ProxyAt(uint32_t index) { return *_proxies.At(index); }
  void UpdateProxy(uint32_t index);
  void QueueUpdate(uint32_t index);
  void UpdateContacts(uint32_t index, std::vector<Event>& events);
  void AddContact(uint32_t a, uint32_t b);
  void RemoveContact(uint32_t node);
  void Unlink(uint32_t node);
  void LinkTransform(uint32_t index);
  void UnlinkTransform(uint32_t index);
  // Calls visit(slot) for every live proxy whose bounds overlap `bounds`, once each; `query` feeds
  // the grid's ids. Visitors may run queries of their own.
  template <class F> void ForEachCandidate(const Aabb& bounds, F&& visit);
  // The solid ones only (what the mover collides with), through the mover's cache of its cells.
  template <class F> void ForEachSolidCandidate(const Aabb& bounds, SpatialGrid::IdCache& cache, F&& visit);
  template <class F> void VisitFromList(size_t base, F& visit);
  // The same for the proxies near proxy `index`, visited straight from the grid: `visit` must not
  // start searches of its own.
  template <class F> void ForEachNeighbour(uint32_t index, F&& visit);
  // A grid visitor that passes each id on once per search, only when its bounds overlap `bounds`.
  template <class F> auto OncePerSearch(const Aabb& bounds, F& pass);
  void NewSearch();
  void Deliver(const std::vector<Event>& events);
  void DeliverTo(Collider& receiver, ObjectId other, bool enter);
  static Collider* ColliderOf(ObjectId id);
  static bool Related(const GameObject* a, const GameObject* b);
  static bool IsDescendantOrSelf(const GameObject* object, const GameObject* root);
  void ResolveCharacter(CharacterController& controller, const CharacterController::Placement& placement,
                        glm::vec3& position, CollisionFlags& flags);

  Engine& _engine;
  std::vector<Ref<Transform>> _changedTransforms;  // taken from the engine's change list each step
  int _phaseId = 0;
  SpatialGrid _grid;
  SlotPool<Proxy> _proxies;
  SlotPool<ContactNode> _contactNodes;
  TransformTable _byTransform;
  std::vector<Near> _near;                   // by proxy slot
  NeighbourList _neighbourLists[kNeighbourLists];
  // Work lists. Each has a spare that keeps its storage between steps, so a step allocates
  // nothing once the lists have grown to what the scene needs.
  std::vector<uint32_t> _updateQueue, _updateSpare;
  std::vector<Event> _pendingExits, _eventSpare;
  std::vector<uint32_t> _candidates;  // a stack: nested queries push above their caller's part
  std::vector<uint32_t> _now;
  std::vector<ObjectId> _ids;         // a stack too: receivers being told, partners of a leaver
  uint32_t _stamp = 0;
  uint32_t _mark = 0;
  size_t _contactCount = 0;
  size_t _lastUpdated = 0;
};

}  // namespace engine
