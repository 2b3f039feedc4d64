/*
 * Takes scene objects from creation to release and calls their hooks. An object is built suspended
 * inside its owner, a parent's children or a scene's roots, and attaching a component enters it in
 * the lists of its recurring hooks. Waking runs Awake and OnEnable and queues Start; RunStarts
 * then sets the flag without which RunHookList passes a component over. Removal by Destroy or
 * DestroyImmediate has two stages, first the closing hooks while the batch is still alive, then
 * list clean-up and freeing. EndOfFrame empties the destroy queue before it makes a pending scene
 * load.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/Validation.h"
#include "engine/platform/Log.h"

namespace engine {

World::World(Engine& engine)
    : _engine(engine), _active(std::make_unique<Scene>("Untitled")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World::~World() { ClearAll(); }

void World::ClearAll() {
  if (_active) ClearScene(*_active);
  if (_persistent) ClearScene(*_persistent);
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  GameObject* g = CreateSuspended(std::string_view(name), parent);
  // Under a suspended parent the object stays suspended, so its components wait for the Wake of
  // that tree; in an active tree, components attached from here on wake at once.
  g->_suspended = parent ? parent->GetGameObject()._suspended : false;
  return g;
}

GameObject* World::CreateSuspended(std::string_view name, Transform* parent, Scene* scene, size_t componentCapacity,
                                   size_t childCapacity) {
  return CreateSuspended(SharedName(name), parent, scene, componentCapacity, childCapacity);
}

GameObject* World::CreateSuspended(const SharedName& name, Transform* parent, Scene* scene, size_t componentCapacity,
                                   size_t childCapacity) {
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* g = owned.get();
  g->SetName(name);
  // Set before the transform is attached below, because OnComponentAttached wakes the components
  // of an active object that is not suspended.
  g->_suspended = true;
  g->_components.reserve(componentCapacity);
  if (childCapacity) g->_children.reserve(childCapacity);
  if (parent) {
    GameObject& p = parent->GetGameObject();
    g->_parent = &p;
    g->_scene = p._scene;
    p._children.push_back(std::move(owned));
  } else {
    Scene* target = scene ? scene : _active.get();
    g->_scene = target;
    target->_roots.push_back(std::move(owned));
  }
  auto transform = std::make_unique<Transform>();
  g->_transform = transform.get();
  g->AttachComponent(std::move(transform), 0);
  return g;
}

void World::Wake(GameObject& root) {
  ++_structureVersion;
  HookWalk walk(*this);
  // Clear the suspension of the whole tree first, so hooks see a consistent tree. The walk's lists
  // are the world's kept ones, taken for the walk (a hook waking another tree gets fresh ones).
  std::vector<GameObject*> stack, order;
  stack.swap(_wakeStack);
  order.swap(_wakeOrder);
  stack.push_back(&root);
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->_suspended = false;
    order.push_back(g);
    // Children go on the stack last to first, so the first is popped first: a root with children A
    // and B gives root, A, all below A, then B.
    auto& children = g->_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  // Depth-first, own object first: Awake then OnEnable per component.
  for (GameObject* g : order) {
    // A hook of an earlier object may have destroyed this one or switched it off. The pointer
    // still holds, since the open HookWalk keeps DestroyImmediate from freeing.
    if (g->IsDestroyPending() || !g->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component& c = *g->_components[i];
      if (c.IsDestroyPending()) continue;
      WakeComponent(c);
      // Read after Awake, which may have disabled the component or switched off its object.
      if (c._enabled && g->ActiveInHierarchy()) EnableComponent(c);
    }
  }
  order.clear();
  if (order.capacity() > _wakeOrder.capacity()) _wakeOrder.swap(order);
  if (stack.capacity() > _wakeStack.capacity()) _wakeStack.swap(stack);
}

void World::DiscardSuspended(GameObject* root) {
  ++_structureVersion;
  if (!root) return;
  std::vector<GameObject*> batch{root};
  DeleteBatch(batch);
}

void World::OnComponentAttached(Component& c) {
  ++_structureVersion;
  c._order = _nextOrder++;
  _all.push_back(&c);
  ++_liveComponents;
  // Entered at attach time even while suspended, so the lists follow creation order and not the
  // order of waking. The run loops skip those that are not ready.
  if (c._hooks & kHookFixedUpdate) _fixedList.push_back(&c);
  if (c._hooks & kHookUpdate) _updateList.push_back(&c);
  if (c._hooks & kHookLateUpdate) _lateList.push_back(&c);
  if (c._hooks & kHookPause) _pauseList.push_back(&c);
  GameObject& g = c.GetGameObject();
  if (!g._suspended && g.ActiveInHierarchy()) {
    WakeComponent(c);
    if (c._enabled && !c.IsDestroyPending()) EnableComponent(c);
  }
}

void World::WakeComponent(Component& c) {
  if (c._awoken) return;
  // Set before the call, so that an Awake which toggles its own component does not run a second
  // time.
  c._awoken = true;
  c.Awake();
}

void World::EnableComponent(Component& c) {
  ++_structureVersion;
  if (c._enabledCalled || c.IsDestroyPending()) return;
  c._enabledCalled = true;
  c.OnEnable();
  // Once started, a component is not queued again however often it is enabled, and _startQueued
  // keeps a waiting one from being queued twice.
  if (!c._started && !c._startQueued) {
    c._startQueued = true;
    _startQueue.push_back(&c);
  }
}

void World::DisableComponent(Component& c) {
  ++_structureVersion;
  if (!c._enabledCalled) return;
  c._enabledCalled = false;
  c.OnDisable();
}

void World::OnComponentEnabledChanged(Component& c) {
  // Under an inactive object no hook runs; OnActivationChanged reads the flag when the object
  // comes on.
  if (!c.GetGameObject().ActiveInHierarchy()) return;
  if (c._enabled) {
    WakeComponent(c);
    EnableComponent(c);
  } else {
    DisableComponent(c);
  }
}

void World::OnActivationChanged(GameObject& object, bool nowActive) {
  ++_structureVersion;
  HookWalk walk(*this);
  // Walk the part of the subtree whose effective activation follows `object`.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // A child switched off by itself is inactive either way, so it and all below it are left out.
    // The starting object is exempt, since it may be off itself when nowActive is false.
    if (g != &object && !g->_activeSelf) continue;
    order.push_back(g);
    auto& children = g->_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  for (GameObject* g : order) {
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component& c = *g->_components[i];
      if (c.IsDestroyPending()) continue;
      if (nowActive) {
        if (!g->ActiveInHierarchy()) break;  // a hook switched it off again
        WakeComponent(c);
        if (c._enabled) EnableComponent(c);
      } else {
        DisableComponent(c);
      }
    }
  }
}

void World::Destroy(Object* object) {
  ++_structureVersion;
  if (!object || object->_destroyPending) return;
  if (auto* g = object->As<GameObject>()) {
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
      GameObject* x = stack.back();
      stack.pop_back();
      // The whole subtree is marked at once, so the run loops skip it for the rest of the frame,
      // though the closing hooks and the freeing wait for EndOfFrame.
      x->_destroyPending = true;
      for (auto& c : x->_components) c->_destroyPending = true;
      for (auto& child : x->_children) stack.push_back(child.get());
    }
  } else if (auto* c = object->As<Component>()) {
    if (c->Is<Transform>()) {  // destroying a transform means the object
      Destroy(&c->GetGameObject());
      return;
    }
    c->_destroyPending = true;
  } else {
    return;
  }
  // Held as a Ref, so an object freed before the end of the frame reads empty there and is passed
  // over.
  _destroyQueue.push_back(Ref<Object>(object));
}

void World::DestroyImmediate(GameObject* object) {
  ++_structureVersion;
  if (!object) return;
  std::vector<GameObject*> batch{object};
  TearDownBatch(batch);
  if (!ENGINE_VALIDATE_ABOUT(Misuse::DestroyImmediateInHookWalk, _hookWalks == 0,
                             "DestroyImmediate(\"" + object->Name() +
                                 "\") while hooks run: torn down now, freed when the walk is over (use Destroy)",
                             object)) {
    _freeAfterWalk.emplace_back(object);
    return;
  }
  DeleteBatch(batch);
}

void World::FreeAfterWalk() {
  // Freeing runs destructors, which may destroy more: until nothing is left.
  while (!_freeAfterWalk.empty()) {
    std::vector<Ref<GameObject>> pending;
    pending.swap(_freeAfterWalk);
    std::vector<GameObject*> objects;
    for (auto& ref : pending)
      if (GameObject* g = ref.Get(); g && std::find(objects.begin(), objects.end(), g) == objects.end())
        objects.push_back(g);
    DeleteBatch(Uncovered(objects));
  }
}

std::vector<GameObject*> World::Uncovered(const std::vector<GameObject*>& objects) {
  std::vector<GameObject*> roots;
  for (GameObject* g : objects) {
    bool covered = false;
    // Every ancestor is tried, not just the parent: given A and its grandchild C, C is left out
    // even if the object between them is not listed.
    for (GameObject* p = g->_parent; p && !covered; p = p->_parent)
      covered = std::find(objects.begin(), objects.end(), p) != objects.end();
    if (!covered) roots.push_back(g);
  }
  return roots;
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Scenes own only roots, so a child passed in takes its whole tree along.
  GameObject* root = &object;
  while (root->_parent) root = root->_parent;
  Scene* from = root->_scene;
  if (from == _persistent.get() || !from) return;
  for (auto it = from->_roots.begin(); it != from->_roots.end(); ++it) {
    if (it->get() != root) continue;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->_roots.erase(it);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->_scene = _persistent.get();
      for (auto& c : g->_children) stack.push_back(c.get());
    }
    _persistent->_roots.push_back(std::move(owned));
    return;
  }
}

// Runs the closing hooks and frees nothing. _tornDown keeps a repeated call from running them
// again, and OnDestroy goes only to components that had their Awake.
void World::TearDown(GameObject& object) {
  // Children first, then this object's components in reverse order.
  for (size_t i = object._children.size(); i-- > 0;) TearDown(*object._children[i]);
  for (size_t i = object._components.size(); i-- > 0;) {
    Component& c = *object._components[i];
    if (c._tornDown) continue;
    c._tornDown = true;
    c._destroyPending = true;
    DisableComponent(c);
    if (c._awoken) c.OnDestroy();
  }
  object._destroyPending = true;
}

void World::TearDownBatch(const std::vector<GameObject*>& batch) {
  for (GameObject* g : batch) TearDown(*g);
}

void World::DeleteBatch(const std::vector<GameObject*>& batch) {
  ++_structureVersion;
  // Hooks have all run: now drop the list entries and free the memory, each in one pass. Every
  // component of the batch is marked, so the world's lists are cleaned while they still live.
  bool any = false;
  std::vector<GameObject*> stack;
  for (GameObject* root : batch) {
    stack.push_back(root);
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      for (auto& c : g->_components) c->_dropping = true;
      any = any || !g->_components.empty();
      for (auto& child : g->_children) stack.push_back(child.get());
    }
  }
  // Must come before any delete, since Compact reads the mark from the component itself.
  if (any) Compact();
  // Each root leaves its parent's children (or its scene's roots) in one pass over that list for
  // all the batch's roots in it, however many siblings go at once.
  for (GameObject* root : batch) root->_unlinking = 1;
  // _unlinking reads 1 for a root still in its list and 2 for one taken out. With three siblings
  // in the batch, the first turn takes out all three, and the other two turns find 2 and move on.
  for (GameObject* root : batch) {
    if (root->_unlinking != 1) continue;  // its list was already passed over
    auto* list = root->_parent ? &root->_parent->_children : root->_scene ? &root->_scene->_roots : nullptr;
    if (list)
      list->erase(std::remove_if(list->begin(), list->end(),
                                 [](std::unique_ptr<GameObject>& g) {
                                   if (g->_unlinking != 1) return false;
                                   g->_unlinking = 2;
                                   g.release();  // freed below, in the batch's order
                                   return true;
                                 }),
                  list->end());
    if (root->_unlinking == 1) root->_unlinking = 0;  // in no list: not ours to free
  }
  for (GameObject* root : batch)
    if (root->_unlinking == 2) delete root;
}

// All hooks run before any component is freed here, so an OnDestroy can still reach the others.
// The marks and Compact come next, and the erase from the owner's list, which frees the component,
// comes last.
void World::DestroyComponentsNow(const std::vector<Component*>& components) {
  for (Component* c : components) {
    if (c->_tornDown) continue;
    c->_tornDown = true;
    DisableComponent(*c);
    if (c->_awoken) c->OnDestroy();
  }
  for (Component* c : components) c->_dropping = true;
  Compact();
  for (Component* c : components) {
    auto& list = c->_gameObject->_components;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
  }
}

void World::Compact() {
  auto drop = [](std::vector<Component*>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](Component* c) { return c->_dropping; }), list.end());
  };
  const size_t before = _all.size();
  drop(_all);
  _liveComponents -= before - _all.size();
  drop(_fixedList);
  drop(_updateList);
  drop(_lateList);
  drop(_pauseList);
  drop(_startQueue);
}

void World::ClearScene(Scene& scene) {
  ++_structureVersion;
  // While this is set, LoadSceneNow called from a hook is put off, so it does not clear a scene
  // inside this clearing.
  _clearing = true;
  std::vector<GameObject*> roots = scene.Roots();
  TearDownBatch(roots);
  // Hooks may have created objects in this scene; they go too.
  while (scene._roots.size() > roots.size()) {
    // New roots are added at the end, so those past the known count are the new ones: with 5 roots
    // torn down and 2 made by their hooks, entries 5 and 6 are torn down now, and the loop looks
    // again.
    std::vector<GameObject*> extra = scene.Roots();
    extra.erase(extra.begin(), extra.begin() + static_cast<long>(roots.size()));
    TearDownBatch(extra);
    roots.insert(roots.end(), extra.begin(), extra.end());
  }
  DeleteBatch(roots);
  _clearing = false;
}

void World::EndOfFrame() {
  // Destroys asked for during this frame (and by the OnDestroy hooks they run).
  while (!_destroyQueue.empty()) {
    std::vector<Ref<Object>> queue;
    // Taking the queue leaves an empty one for Destroy calls made by the hooks below; the outer
    // loop handles those in this same call.
    queue.swap(_destroyQueue);
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    for (auto& ref : queue) {
      Object* o = ref.Get();
      if (!o) continue;
      if (auto* g = o->As<GameObject>()) {
        // Skip objects whose ancestor is destroyed in the same batch.
        bool covered = false;
        for (GameObject* p = g->_parent; p; p = p->_parent)
          if (std::find(objects.begin(), objects.end(), p) != objects.end()) covered = true;
        // This test sees only ancestors queued earlier. If a child was queued before its parent,
        // both get in, and Uncovered below keeps only the parent.
        if (!covered) objects.push_back(g);
      } else if (auto* c = o->As<Component>()) {
        components.push_back(c);
      }
    }
    // Components of objects that die anyway are handled with their object.
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](Component* c) { return c->_gameObject->_destroyPending; }),
                     components.end());
    // Children that are covered by a parent in the batch are dropped from the list.
    const std::vector<GameObject*> roots = Uncovered(objects);
    TearDownBatch(roots);
    DeleteBatch(roots);
    if (!components.empty()) DestroyComponentsNow(components);
  }
  if (_pendingScene) {
    const std::string name = *_pendingScene;
    _pendingScene.reset();
    Status s = LoadSceneNow(name);
    if (!s) Log::Error("SCENE: " + s.ErrorMessage());
  }
}

Status World::LoadSceneNow(const std::string& name) {
  if (!ENGINE_VALIDATE(Misuse::LoadSceneNowInHookWalk, _hookWalks == 0 && !_clearing,
                       "LoadSceneNow(\"" + name + "\") while hooks run; loaded at the end of the frame")) {
    _pendingScene = name;
    return {};
  }
  // This load overtakes an earlier request. One made by the OnDestroy hooks of ClearScene comes
  // after the reset and stays for the next EndOfFrame.
  _pendingScene.reset();
  if (_active) ClearScene(*_active);
  _active = std::make_unique<Scene>(name);
  // Counted before the loader runs, so a failed load counts too.
  ++_loadCount;
  _lastLoadError.clear();
  if (!_loader) {
    _lastLoadError = "no scene loader installed (scene \"" + name + "\")";
    return MakeError(_lastLoadError);
  }
  Status s = _loader(*this, *_active, name);
  if (!s) _lastLoadError = s.ErrorMessage();
  return s;
}

template <class F>
void World::RunHookList(std::vector<Component*>& list, F&& call) {
  HookWalk walk(*this);
  // Walked by index, because a hook that creates components may grow this list and move its
  // storage. The new ones are reached but skipped, as they have not started: their first call
  // comes after RunStarts.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->_started || c->_destroyPending || !c->IsActiveAndEnabled()) continue;
    call(c);
  }
}

void World::RunStarts() {
  HookWalk walk(*this);
  // The size is read on each turn, so a component that a Start hook enables is started in this
  // same pass.
  for (size_t i = 0; i < _startQueue.size(); ++i) {
    Component* c = _startQueue[i];
    // Cleared even if the component is then skipped as inactive, so that the next EnableComponent
    // can queue it again.
    c->_startQueued = false;
    if (c->_started || c->_destroyPending || !c->IsActiveAndEnabled()) continue;
    // Set with or without a Start hook, because RunHookList calls nothing on a component that
    // lacks it.
    c->_started = true;
    if (c->_hooks & kHookStart) c->Start();
  }
  // Entries queued while starting stay for the next pass.
  std::vector<Component*> rest;
  for (Component* c : _startQueue)
    if (c->_startQueued) rest.push_back(c);
  _startQueue.swap(rest);
}

void World::RunFixedUpdates() {
  RunHookList(_fixedList, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdates() {
  RunHookList(_updateList, [](Component* c) { c->Update(); });
}
void World::RunLateUpdates() {
  RunHookList(_lateList, [](Component* c) { c->LateUpdate(); });
}
void World::RunPause(bool paused) {
  HookWalk walk(*this);
  // Unlike RunHookList, this loop does not ask for _started, so an enabled component still waiting
  // for its Start hears of the pause too.
  for (size_t i = 0; i < _pauseList.size(); ++i) {
    Component* c = _pauseList[i];
    if (c->_destroyPending || !c->IsActiveAndEnabled()) continue;
    c->OnApplicationPause(paused);
  }
}

size_t World::LiveObjectCount() const { return Object::LiveCount(); }

}  // namespace engine
