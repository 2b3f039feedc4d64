// World: every live object of the running engine. Creates and wakes objects, keeps the per-hook
// lists in creation order, defers destroys to the end of the frame and performs scene loads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Result.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformChanges.h"

namespace engine {

class Engine;

class World {
 public:
  explicit World(Engine& engine);
  ~World();

  Engine& GetEngine() const { return _engine; }

  // A new, active object under `parent` (nullptr: a root of the active scene). Hooks of components
  // added later run at once.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Same, but suspended: components added to it (and its children) wake only on Wake(). Builders
  // (templates, scenes) use this so that references are resolved before any Awake runs.
  // Builders that know the object's final size pass how many components (its transform included)
  // and children it will have, so that its lists are sized once.
  GameObject* CreateSuspended(std::string_view name, Transform* parent = nullptr, Scene* scene = nullptr,
                              size_t componentCapacity = 1, size_t childCapacity = 0);
  GameObject* CreateSuspended(const SharedName& name, Transform* parent = nullptr, Scene* scene = nullptr,
                              size_t componentCapacity = 1, size_t childCapacity = 0);
  // Runs Awake and OnEnable, depth-first (own object first), for an object built suspended.
  void Wake(GameObject& root);
  // Removes a suspended object at once, with no hooks (a build that failed leaves nothing behind).
  void DiscardSuspended(GameObject* root);

  void Destroy(Object* object);  // deferred to the end of the frame
  // Tears the object down now (OnDisable, OnDestroy) and frees it. Inside a hook walk (see
  // HookWalk) it is misuse, named by validation: the object is torn down at once all the same, and
  // skipped from then on, but freed only when the walk is over, so that no list shrinks under the
  // walk and no running hook loses its own object.
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject& object);

  template <class T>
  T* FindFirstObjectByType() const {
    for (Component* c : _all)
      if (c) {
        if (c->template Is<T>() && Findable(*c)) return static_cast<T*>(c);
      }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsByType() const {
    std::vector<T*> out;
    for (Component* c : _all)
      if (c) {
        if (c->template Is<T>() && Findable(*c)) out.push_back(static_cast<T*>(c));
      }
    return out;
  }

  static bool Findable(const Component& c) {
    const GameObject& g = c.GetGameObject();
    return !c.IsDestroyPending() && !g.IsSuspended() && g.ActiveInHierarchy();
  }

  // Scenes.
  using SceneLoader = std::function<Status(World&, Scene&, const std::string& name)>;
  void SetSceneLoader(SceneLoader loader) { _loader = std::move(loader); }
  // Loads now: the active scene's objects are destroyed (persistent ones stay), then the loader
  // fills a new scene. On failure the new scene is left empty and the error returned.
  // Inside a hook walk (see HookWalk) or while a scene is torn down it is misuse, named by
  // validation: clearing the scene there would free the objects the walk is about to call, and the
  // hook that asked would run on. The load is then made at the end of the frame, as LoadScene does
  // (it returns no error; a failure of that load is logged and kept in LastLoadError).
  Status LoadSceneNow(const std::string& name);
  // Asks for a load at the end of the frame.
  void LoadScene(const std::string& name) { _pendingScene = name; }
  void ReloadActiveScene() { _pendingScene = _active ? _active->Name() : std::string(); }
  bool HasPendingLoad() const { return _pendingScene.has_value(); }
  Scene* ActiveScene() const { return _active.get(); }
  Scene& PersistentScene() { return *_persistent; }
  // Error of the last scene load, if it failed (the end-of-frame load cannot return it).
  const std::string& LastLoadError() const { return _lastLoadError; }
  int LoadCount() const { return _loadCount; }
  // True while a whole scene is being torn down (scene load, engine shutdown): systems skip the
  // events they would send to objects that are about to go anyway.
  bool IsClearingScene() const { return _clearing; }

  // Frame loop entry points (called by Engine::Tick).
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void RunPause(bool paused);
  void EndOfFrame();

  // Destroys every object of every scene now (engine shutdown).
  void ClearAll();

  // Counts changes of what exists and what is switched on (objects made, woken, destroyed or
  // re-parented, components attached, enabled or disabled), for views that rebuild only when the
  // scene they show changed (the UI draw list).
  uint64_t StructureVersion() const { return _structureVersion; }
  void NoteStructureChanged() { ++_structureVersion; }

  // Transforms whose world pose changed, for the systems that keep poses of their own.
  TransformChanges& GetTransformChanges() { return _transformChanges; }

  size_t LiveComponentCount() const { return _liveComponents; }
  size_t LiveObjectCount() const;

  // Open while the world runs hooks off one of its lists (Start, FixedUpdate, Update, LateUpdate,
  // application pause) or walks a subtree that it wakes or switches on or off. Walks nest; objects
  // destroyed immediately inside one are freed when the outermost one closes.
  class HookWalk {
   public:
    explicit HookWalk(World& world) : _world(world) { ++_world._hookWalks; }
    ~HookWalk() {
      if (--_world._hookWalks == 0 && !_world._freeAfterWalk.empty()) _world.FreeAfterWalk();
    }
    HookWalk(const HookWalk&) = delete;
    HookWalk& operator=(const HookWalk&) = delete;

   private:
    World& _world;
  };
  bool InHookWalk() const { return _hookWalks > 0; }

  // Internal: called by GameObject/Component.
  void OnComponentAttached(Component& component);
  void OnActivationChanged(GameObject& object, bool nowActive);
  void OnComponentEnabledChanged(Component& component);

 private:
  void WakeComponent(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void TearDown(GameObject& object);  // OnDisable/OnDestroy, children first
  void TearDownBatch(const std::vector<GameObject*>& batch);
  void DeleteBatch(const std::vector<GameObject*>& batch);
  void DestroyComponentsNow(const std::vector<Component*>& components);
  // Drops the components marked `_dropping` from the world's lists (they are still alive).
  void Compact();
  void ClearScene(Scene& scene);
  template <class F> void RunHookList(std::vector<Component*>& list, F&& call);
  void FreeAfterWalk();
  // The objects of `objects` that have no ancestor among them.
  static std::vector<GameObject*> Uncovered(const std::vector<GameObject*>& objects);

  Engine& _engine;
  TransformChanges _transformChanges;
  uint64_t _structureVersion = 0;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::vector<Component*> _all;  // creation order
  std::vector<Component*> _fixedList, _updateList, _lateList, _pauseList, _startQueue;
  std::vector<Ref<Object>> _destroyQueue;
  std::vector<GameObject*> _wakeStack, _wakeOrder;  // Wake's walk, kept to spare an allocation per wake
  std::optional<std::string> _pendingScene;
  SceneLoader _loader;
  std::string _lastLoadError;
  uint64_t _nextOrder = 1;
  size_t _liveComponents = 0;
  int _loadCount = 0;
  bool _clearing = false;
  int _hookWalks = 0;
  std::vector<Ref<GameObject>> _freeAfterWalk;  // destroyed immediately inside a hook walk
};

}  // namespace engine
