// A built object tree as plain JSON, for comparing two builds: names, tags, layers, active flags,
// local poses, components in order with their enabled flags and described fields (references as
// object paths from the scene root). Header-only: users link engine_assets.
#pragma once

#include <string>
#include <typeindex>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace testing_support {

inline engine::Json TreeSnapshot(const engine::GameObject& g, const engine::TypeRegistry& registry) {
  engine::Json out;
  out["name"] = g.Name();
  out["tag"] = g.Tag();
  out["layer"] = g.Layer();
  out["active"] = g.ActiveSelf();
  const engine::Transform& t = g.GetTransform();
  const glm::vec3 p = t.LocalPosition(), s = t.LocalScale();
  const glm::quat q = t.LocalRotation();
  out["pose"] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z};
  engine::Json components = engine::Json::array();
  for (const auto& c : g.Components()) {
    if (c.get() == &t) continue;
    const engine::Component& component = *c;
    const auto* type = registry.FindComponent(std::type_index(typeid(component)));
    engine::Json entry;
    entry["type"] = type ? type->name : std::string(typeid(component).name());
    entry["enabled"] = c->Enabled();
    if (type) entry["fields"] = type->write(*c);
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  engine::Json children = engine::Json::array();
  for (const engine::GameObject* child : g.Children()) children.push_back(TreeSnapshot(*child, registry));
  out["children"] = std::move(children);
  return out;
}

// The snapshot as text with the root's name replaced by "Root" (in its own name and in every
// reference path), so that two trees under different root names compare equal exactly when a
// reference of each points into its own tree.
inline std::string TreeText(const engine::GameObject& root, const engine::TypeRegistry& registry) {
  std::string text = TreeSnapshot(root, registry).dump(1);
  const std::string& name = root.Name();
  for (size_t at = text.find(name); !name.empty() && at != std::string::npos; at = text.find(name, at + 4))
    text.replace(at, name.size(), "Root");
  return text;
}

}  // namespace testing_support
