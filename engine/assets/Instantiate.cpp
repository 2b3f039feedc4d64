// Instantiate: build suspended, then wake; discard everything on error.
#include "engine/assets/Instantiate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DocumentBuilder.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// The Instantiate overloads all end here: the template is built suspended under `parent`, given a
// world pose if one was passed, and woken last. A failure at any depth, nested templates and
// references included, discards the root and returns the error before anything wakes.
Result<GameObject*> Build(const Prefab& prefab, Transform* parent, const glm::vec3* position,
                          const glm::quat* rotation) {
  Engine& engine = Engine::Current();
  World& world = engine.GetWorld();
  DocumentBuilder builder(world, engine.GetService<AssetDatabase>());
  GameObject* root = nullptr;
  Status s = builder.BuildPrefab(prefab, parent, nullptr, root);
  if (!s) {
    world.DiscardSuspended(root);
    return s.TakeError();
  }
  // Set after the build, which applies the template's own local values, and before waking, so that
  // Awake sees the final pose. Null keeps the template's value.
  if (position) root->GetTransform().SetPosition(*position);
  if (rotation) root->GetTransform().SetRotation(*rotation);
  world.Wake(*root);
  return root;
}

}  // namespace

Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, nullptr);
}

Result<GameObject*> Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

Result<GameObject*> Instantiate(std::string_view path, Transform* parent) {
  Result<std::shared_ptr<Prefab>> prefab = Engine::Current().GetService<AssetDatabase>().LoadChecked<Prefab>(path);
  if (!prefab) return prefab.TakeError();
  return Build(*prefab.Value(), parent, nullptr, nullptr);
}

}  // namespace engine
