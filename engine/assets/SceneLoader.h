// Loading scenes by name from scene documents ("Ingame" is the asset "Scenes/Ingame"): the
// engine's world asks this loader whenever a scene is loaded or reloaded. Every object of the
// scene is built suspended and woken only after the whole scene is built and its references set.
#pragma once

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"

namespace engine {

// Installs the loader on the engine's world (its asset database supplies the documents).
void InstallSceneLoader(Engine& engine);
// "Ingame" -> "Scenes/Ingame"; a name with a '/' is already a path.
std::string SceneAssetPath(const std::string& name);
// Fills `scene` from a document; on error the scene is left empty.
Status BuildScene(World& world, Scene& scene, const SceneAsset& document);

}  // namespace engine
