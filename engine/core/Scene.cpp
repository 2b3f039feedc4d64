/*
 * Hands out raw pointers to a scene's root objects, which the scene keeps owning.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots) out.push_back(r.get());
  return out;
}

}  // namespace engine
