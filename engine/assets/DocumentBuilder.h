// Builds object trees from template and scene documents, suspended: nodes, components with their
// fields, nested templates, then the references of each document. Waking is the caller's step.
// On error the objects made so far are still in the tree; the caller discards its roots. Templates
// are placed from their compiled form (CompiledPrefab.h); this builder reads scenes, and templates
// the compiler leaves to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"

namespace engine {

class DocumentBuilder {
 public:
  DocumentBuilder(World& world, AssetDatabase& assets) : _world(world), _assets(assets) {}

  // The template's root under `parent` (or a root of `scene`, else of the active scene).
  // `made` is set as soon as the root exists, also when the build fails later.
  Status BuildPrefab(const Prefab& prefab, Transform* parent, Scene* scene, GameObject*& made);
  // The scene document's objects as roots of `scene`, appended to `made` as they are made.
  Status BuildScene(const SceneAsset& document, Scene& scene, std::vector<GameObject*>& made);

 private:
  Status BuildPrefab(const Prefab& prefab, Transform* parent, Scene* scene, GameObject*& made, int depth);
  // `depth`: the object's level, a root being level 1; past Limits::kMaxObjectNesting it is an error.
  Status BuildNode(const Json& node, Transform* parent, Scene* scene, ReadContext& context,
                   const std::string& path, const std::string& defaultName, bool documentRoot, int depth,
                   GameObject*& made);
  Status ApplyNodeMembers(GameObject& object, const Json& node, ReadContext& context);
  Status AddComponents(GameObject& object, const Json& list, ReadContext& context);
  Status ResolveReferences(ReadContext& context, const std::function<GameObject*(const std::string&)>& find);

  World& _world;
  AssetDatabase& _assets;
  std::vector<std::string> _prefabStack;  // templates being built, to stop a template placing itself
};

}  // namespace engine
