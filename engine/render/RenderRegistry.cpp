// RenderRegistry: slot bookkeeping of the per-kind lists and the mesh instances' flat arrays.
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// Keeps one slot list per render kind, with each component storing its own index, so that leaving
// only nulls a slot and a later Tidy closes the holes. The mesh list shares its slot numbers with
// a set of parallel arrays, so Add, Remove and TidyMeshes have to change both together.
// RefreshMeshes tidies first, turns reported transform changes into stale flags, then recomputes
// the stale or re-versioned slots and grows the boxes of the grid cells they fall in.
template <class T>
void Gather(std::vector<T>& values, const std::vector<uint32_t>& order) {
  // The order holds old indices and may be shorter than the values: {a, b, c} with order {2, 0}
  // becomes {c, a}.
  std::vector<T> out;
  out.reserve(order.size());
  for (uint32_t i : order) out.push_back(values[i]);
  values.swap(out);
}

}  // namespace

RenderRegistry::RenderRegistry(Engine& engine) : _engine(engine), _world(&engine.GetWorld()) {}

RenderRegistry::~RenderRegistry() {
  // Components can outlive the registry, so their back pointers are cleared; holes are null and
  // skipped.
  for (List& list : _lists)
    for (RenderComponent* c : list.items)
      if (c) c->_registry = nullptr;
}

RenderRegistry* RenderRegistry::Find(const World& world) { return world.GetEngine().Find<RenderRegistry>(); }

void RenderRegistry::Add(RenderComponent& c) {
  if (c._registry) return;
  List& list = _lists[static_cast<size_t>(c._kind)];
  // After sequence 9, adding 5 flags the list and the maximum stays 9, so a following 7 counts as
  // late too.
  if (c._sequence < list.lastSequence) list.unordered = true;
  list.lastSequence = std::max(list.lastSequence, c._sequence);
  c._slot = list.items.size();
  c._registry = this;
  list.items.push_back(&c);
  // One entry goes into each array so that the slot also indexes them. The values are
  // placeholders; the stale flag makes the next RefreshMeshes fill them in.
  if (c._kind == RenderKind::Mesh) {
    _instances.world.emplace_back(1.0f);
    _instances.sphere.emplace_back(0, 0, 0, -1);
    _instances.cell.push_back(UINT32_MAX);
    _instances.mesh.push_back(nullptr);
    _instances.meshVersion.push_back(0);
    _instances.stale.push_back(1);
    c.GetTransform().NotifyChanges(TransformChannel::Render);
  }
}

void RenderRegistry::Remove(RenderComponent& c) {
  if (c._registry != this) return;
  List& list = _lists[static_cast<size_t>(c._kind)];
  // The slot is nulled rather than erased, because erasing would shift the later components away
  // from their stored slots.
  list.items[c._slot] = nullptr;
  if (c._kind == RenderKind::Mesh) {
    // With no mesh and no stale flag, neither refresh condition can pick the hole.
    _instances.mesh[c._slot] = nullptr;
    _instances.stale[c._slot] = 0;
  }
  ++list.holes;
  c._registry = nullptr;
  // Tidied when read each frame; without frames (headless runs), once half of it is holes.
  if (list.holes > 64 && list.holes * 2 > list.items.size()) Tidy(list);
}

void RenderRegistry::MarkStale(RenderComponent& c) {
  if (c._registry == this && c._kind == RenderKind::Mesh) _instances.stale[c._slot] = 1;
}

void RenderRegistry::Tidy(List& list) {
  // The mesh list is recognised by its address; the generic path below would move the items
  // without their instance arrays.
  if (&list == &_lists[static_cast<size_t>(RenderKind::Mesh)]) return TidyMeshes(list);
  auto& items = list.items;
  if (list.holes > 0) items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
  if (list.unordered)
    std::sort(items.begin(), items.end(),
              [](const RenderComponent* a, const RenderComponent* b) { return a->_sequence < b->_sequence; });
  for (size_t i = 0; i < items.size(); ++i) items[i]->_slot = i;
  list.holes = 0;
  list.unordered = false;
  // The list is sorted here, so its last item holds the highest sequence, and later joiners are
  // compared with what is really left.
  list.lastSequence = items.empty() ? 0 : items.back()->_sequence;
}

void RenderRegistry::TidyMeshes(List& list) {
  // The instance arrays follow their renderers.
  auto& items = list.items;
  // Holds the old slots of the survivors: items {A, null, C} give {0, 2}. Sorting has to finish
  // before the first Gather, since the comparison reads items by old slot.
  std::vector<uint32_t> order;
  order.reserve(items.size() - list.holes);
  for (uint32_t i = 0; i < items.size(); ++i)
    if (items[i]) order.push_back(i);
  if (list.unordered)
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return items[a]->_sequence < items[b]->_sequence; });
  Gather(items, order);
  // A new per-instance array needs its own line here, or its entries stop matching their renderers
  // after a tidy.
  Gather(_instances.world, order);
  Gather(_instances.sphere, order);
  Gather(_instances.cell, order);
  Gather(_instances.mesh, order);
  Gather(_instances.meshVersion, order);
  Gather(_instances.stale, order);
  for (size_t i = 0; i < items.size(); ++i) items[i]->_slot = i;
  list.holes = 0;
  list.unordered = false;
  list.lastSequence = items.empty() ? 0 : items.back()->_sequence;
}

const std::vector<RenderComponent*>& RenderRegistry::Listed(RenderKind kind) {
  List& list = _lists[static_cast<size_t>(kind)];
  if (list.holes > 0 || list.unordered) Tidy(list);
  return list.items;
}

uint32_t RenderRegistry::CellOf(const glm::vec3& centre, uint32_t current) {
  // Floor, not truncation, keeps the cells equally wide around zero: x = -5 gives -1, while x = 5
  // gives 0.
  const auto cx = static_cast<int32_t>(std::floor(centre.x / kCellSize));
  const auto cz = static_cast<int32_t>(std::floor(centre.z / kCellSize));
  // Going through uint32_t stops a negative z index from sign-extending over the x half: cx = -1,
  // cz = 2 packs to 0xFFFFFFFF00000002.
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cz);
  // Most refreshes stay in their cell (an animated part, a block settling): no lookup then.
  if (current < _cells.size() && _cells[current].key == key) return current;
  // The size before appending is the index the new box gets, so map and vector stay in step.
  auto [it, inserted] = _cellIndex.try_emplace(key, static_cast<uint32_t>(_cells.size()));
  if (inserted) _cells.emplace_back().key = key;
  return it->second;
}

void RenderRegistry::RefreshInstance(size_t i) {
  auto* r = static_cast<MeshRenderer*>(_lists[static_cast<size_t>(RenderKind::Mesh)].items[i]);
  const Mesh* mesh = r->DrawnMesh().get();
  _instances.stale[i] = 0;
  _instances.mesh[i] = mesh;
  _instances.world[i] = r->GetTransform().LocalToWorldMatrix();
  // Without a mesh the sphere, cell and version keep their old values; the null mesh pointer is
  // what marks the slot as empty.
  if (!mesh) return;
  _instances.meshVersion[i] = mesh->Version();
  const glm::vec4 local = mesh->LocalSphere();
  if (local.w < 0.0f) {
    _instances.sphere[i] = local;
    return;
  }
  const glm::mat4& m = _instances.world[i];
  // The longest matrix column is the largest axis scale: scales 1, 2, 3 turn a local radius of 0.5
  // into 1.5.
  const float scale = std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                                          glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                                          glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
  const glm::vec3 centre(m * glm::vec4(glm::vec3(local), 1.0f));
  const float radius = local.w * scale;
  _instances.sphere[i] = glm::vec4(centre, radius);
  const uint32_t cell = CellOf(centre, _instances.cell[i]);
  _instances.cell[i] = cell;
  CellBox& box = _cells[cell];
  // Only the centre chooses the cell, so the box can reach past the cell's 16 metre square.
  box.min = glm::min(box.min, centre - glm::vec3(radius));
  box.max = glm::max(box.max, centre + glm::vec3(radius));
}

const RenderRegistry::MeshInstances& RenderRegistry::RefreshMeshes() {
  // RefreshInstance uses the item without a null check, so the holes must be gone before the loop
  // below.
  const auto& items = Listed(RenderKind::Mesh);
  _engine.GetWorld().GetTransformChanges().Take(TransformChannel::Render, _changed);
  for (const Ref<Transform>& ref : _changed) {
    const Transform* t = ref.Get();
    if (!t) continue;
    // Components of other kinds, or not listed here, are filtered out by MarkStale.
    for (const auto& c : t->GetGameObject().Components())
      if (c->Is<RenderComponent>()) MarkStale(static_cast<RenderComponent&>(*c));
  }
  // The version test catches a mesh edited in place, which no transform change reports.
  for (size_t i = 0; i < items.size(); ++i)
    if (_instances.stale[i] || (_instances.mesh[i] && _instances.mesh[i]->Version() != _instances.meshVersion[i]))
      RefreshInstance(i);
  return _instances;
}

}  // namespace engine
