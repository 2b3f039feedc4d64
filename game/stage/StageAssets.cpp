// Asset look-ups of the stage over the engine's asset database.
#include "game/stage/StageAssets.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"

namespace game {

// Turns a load that succeeds with a null pointer into an error as well, so callers can dereference
// the value after checking the result alone.
engine::Result<std::shared_ptr<engine::Prefab>> LoadStagePrefab(std::string_view path) {
  auto& database = engine::Engine::Current().Of<engine::AssetDatabase>();
  engine::Result<std::shared_ptr<engine::Prefab>> prefab = database.LoadChecked<engine::Prefab>(path);
  if (!prefab) return engine::MakeError("no template at '" + std::string(path) + "' (" + prefab.ErrorMessage() + ")");
  if (!prefab.Value()) return engine::MakeError("no template at '" + std::string(path) + "'");
  return prefab;
}

std::shared_ptr<engine::Material> LoadStageMaterial(std::string_view path) {
  return engine::Engine::Current().Of<engine::AssetDatabase>().Load<engine::Material>(path);
}

// Does not look at what the template contains. Callers check for the component they need on the
// root and destroy the instance when it is absent.
engine::Result<engine::GameObject*> InstantiateStagePrefab(const engine::Prefab& prefab, engine::Transform* parent,
                                                          const glm::vec3& localPosition) {
  return engine::Instantiate(prefab, parent, localPosition);
}

}  // namespace game
