// Loading the stage's templates and materials by path through the running engine's asset
// database, with errors that name the path (a missing template stops the layout with a message
// instead of leaving a hole in the run).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Result.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace game {

// The template at `path`; the error reads "no template at '<path>' (<why>)".
engine::Result<std::shared_ptr<engine::Prefab>> LoadStagePrefab(std::string_view path);
// The material at `path`, or nullptr (a missing material leaves the renderers as they are).
std::shared_ptr<engine::Material> LoadStageMaterial(std::string_view path);
// An instance of `prefab` under `parent` at `localPosition`, keeping the template's rotation and
// scale; it wakes already in place.
engine::Result<engine::GameObject*> InstantiateStagePrefab(const engine::Prefab& prefab, engine::Transform* parent,
                                                          const glm::vec3& localPosition);

}  // namespace game
