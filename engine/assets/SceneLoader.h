// Loading scenes by name from scene documents ("Ingame" is the asset "Scenes/Ingame"): the
// engine's world asks this loader whenever a scene is loaded or reloaded. Every object of the
// scene is built suspended and woken only after the whole scene is built and its references set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"

namespace engine {

// What a scene named `name` must hold, asked of its root objects once the whole scene is built and
// before any of it wakes: an error leaves the scene empty, as a broken document does.
using SceneContentsCheck = std::function<Status(const std::string& name, const std::vector<GameObject*>& roots)>;

// Installs the loader on the engine's world (its asset database supplies the documents); `check`,
// when set, runs on every scene it loads.
void InstallSceneLoader(Engine& engine, SceneContentsCheck check = {});
// "Ingame" -> "Scenes/Ingame"; a name with a '/' is already a path.
std::string SceneAssetPath(const std::string& name);
// Fills `scene` from a document; on error (of the document or of `check`) the scene is left empty.
Status BuildScene(World& world, Scene& scene, const SceneAsset& document, const SceneContentsCheck& check = {},
                  const std::string& name = {});

}  // namespace engine
