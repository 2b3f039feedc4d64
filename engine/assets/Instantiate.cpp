// Instantiate: build suspended from the template's compiled instructions (the document builder for
// the few templates that do not compile), put the root at its pose, then wake; discard everything
// on error.
#include "engine/assets/Instantiate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CompiledPrefab.h"
#include "engine/assets/DocumentBuilder.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Pose {
  const glm::vec3* localPosition = nullptr;
  const glm::vec3* position = nullptr;
  const glm::quat* rotation = nullptr;
};

Result<GameObject*> Build(const Prefab& prefab, Transform* parent, const Pose& pose) {
  Engine& engine = Engine::Current();
  World& world = engine.GetWorld();
  AssetDatabase& assets = engine.Of<AssetDatabase>();
  Result<const CompiledPrefab*> compiled = prefab.Compiled(assets);
  if (!compiled) return compiled.TakeError();
  GameObject* root = nullptr;
  Status s;
  if (const CompiledPrefab* program = compiled.Value()) {
    s = program->Build(world, parent, nullptr, root);
  } else {
    DocumentBuilder builder(world, assets);
    s = builder.BuildPrefab(prefab, parent, nullptr, root);
  }
  if (!s) {
    world.DiscardSuspended(root);
    return s.TakeError();
  }
  // At the final pose before anything wakes: colliders and renderers start where they stay.
  Transform& t = root->GetTransform();
  if (pose.localPosition) t.SetLocalPosition(*pose.localPosition);
  if (pose.position) t.SetPosition(*pose.position);
  if (pose.rotation) t.SetRotation(*pose.rotation);
  world.Wake(*root);
  return root;
}

}  // namespace

Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, {}); }

Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent, const glm::vec3& localPosition) {
  return Build(prefab, parent, {&localPosition, nullptr, nullptr});
}

Result<GameObject*> Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  return Build(prefab, parent, {nullptr, &position, &rotation});
}

Result<GameObject*> Instantiate(std::string_view path, Transform* parent) {
  Result<std::shared_ptr<Prefab>> prefab = Engine::Current().Of<AssetDatabase>().LoadChecked<Prefab>(path);
  if (!prefab) return prefab.TakeError();
  return Build(*prefab.Value(), parent, {});
}

}  // namespace engine
