// What the game's scenes must hold: the in-game scene its managers, the play's start and the
// player's character; the goal scene its view-model, character, islands and water effects. A scene
// of one of these names without them is an error at load (naming the scene and what is missing),
// not a scene that starts and silently plays nothing. Other scenes (samples) are not checked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {
class GameObject;
}

// For the scene loader (engine::InstallSceneLoader): `roots` are the built scene's root objects.
engine::Status CheckSceneContents(const std::string& sceneName, const std::vector<engine::GameObject*>& roots);
