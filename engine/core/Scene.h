// Scene: a named set of root objects, loaded from a scene asset by name. The persistent scene holds
// the objects marked to survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  std::vector<GameObject*> Roots() const;
  size_t RootCount() const { return _roots.size(); }

 private:
  friend class World;
  friend class Transform;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
