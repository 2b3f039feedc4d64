// The scene loader: document by name, whole scene built suspended, then woken root by root.
#include "engine/assets/SceneLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DocumentBuilder.h"

namespace engine {

// Maps a scene name to its document and fills the scene in two phases, building everything
// suspended and then waking it. The installed loader finds the document and hands it to
// BuildScene, which wakes nothing until both the build and the optional check have succeeded.
std::string SceneAssetPath(const std::string& name) {
  return name.find('/') == std::string::npos ? "Scenes/" + name : name;
}

Status BuildScene(World& world, Scene& scene, const SceneAsset& document, const SceneContentsCheck& check,
                  const std::string& name) {
  Engine& engine = Engine::Current();
  DocumentBuilder builder(world, engine.Of<AssetDatabase>());
  std::vector<GameObject*> roots;
  Status s = builder.BuildScene(document, scene, roots);
  // The check sees only a completely built scene; its error replaces the status, so both kinds of
  // failure share the cleanup below.
  if (s && check)
    if (Status contents = check(name, roots); !contents)
      s = MakeError(document.File() + ": " + contents.ErrorMessage());
  if (!s) {
    for (GameObject* r : roots) world.DiscardSuspended(r);
    return s;
  }
  for (GameObject* r : roots) world.Wake(*r);
  return {};
}

void InstallSceneLoader(Engine& engine, SceneContentsCheck check) {
  // The loader holds the engine by reference and owns its copy of the check.
  engine.GetWorld().SetSceneLoader([&engine, check = std::move(check)](World& world, Scene& scene,
                                                                     const std::string& name) -> Status {
    Result<std::shared_ptr<SceneAsset>> document =
        engine.Of<AssetDatabase>().LoadChecked<SceneAsset>(SceneAssetPath(name));
    if (!document) return MakeError("scene '" + name + "': " + document.ErrorMessage());
    return BuildScene(world, scene, *document.Value(), check, name);
  });
}

}  // namespace engine
