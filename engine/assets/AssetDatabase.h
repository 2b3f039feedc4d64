// AssetDatabase: assets by path under one root folder, loaded typed and cached per engine.
// "Prefabs/Field/Normal_20x15" names <root>/Prefabs/Field/Normal_20x15.json; "SE/PickUp" names
// <root>/SE/PickUp.wav when a ".wav" loader makes the asked type; built-in assets ("Meshes/Box")
// come first. Load<T> gives empty for a missing asset or one of another type, silently;
// LoadChecked<T> says why. The root is $SNOWROLL_ASSETS, else the source tree's assets/ (the
// browser build: /assets of the packaged file system); SetRoot changes it and empties the cache.
//
// Document format. Every JSON asset is an object with "$type":
//   "Prefab"     a template: the root node itself (members below), instantiated with Instantiate().
//   "Scene"      {"$type": "Scene", "objects": [node, ...]}: the scene's root objects in order.
//   "<Data>"     a data record registered with TypeRegistry::Data: members are its field names.
//   (a file without "$type" is read as whatever type the caller asks for.)
// A node: {"name": "Ground", "tag": "Ground", "active": true, "layer": 0,
//          "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//          "components": [{"type": "BoxCollider", "enabled": true, <fields>...}, ...],
//          "children": [node, ...],
//          "prefab": "Prefabs/Block"}   (places that template here: the node's own name, tag,
//                                        active, layer and pose override the template's; its
//                                        components and children are added to the instance)
// Field values: numbers, strings, booleans, [x, y(, z(, w))] vectors, enumeration names,
// {"ref": "Path/To/Object"} for objects of the same document (path of names from the template's
// root, "" for the root itself; in a scene the first name is a root object), and asset paths.
// Errors (malformed JSON with line and column, wrong types, unknown members, components or
// enumeration names, missing assets, dangling references) name the file, object and member.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Describe.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"

namespace engine {

class AssetDatabase : public Service {
 public:
  explicit AssetDatabase(Engine& engine);

  // $SNOWROLL_ASSETS, else the built-in root.
  static std::string DefaultRoot();
  const std::string& Root() const { return _root; }
  void SetRoot(std::string root);

  TypeRegistry& Registry() const { return *_registry; }
  void SetRegistry(TypeRegistry& registry) {
    _registry = &registry;
    Clear();
  }

  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    Result<std::shared_ptr<void>> r = LoadUntyped(path, std::type_index(typeid(T)));
    if (!r) return nullptr;
    return std::static_pointer_cast<T>(r.Value());
  }
  template <class T>
  Result<std::shared_ptr<T>> LoadChecked(std::string_view path) {
    Result<std::shared_ptr<void>> r = LoadUntyped(path, std::type_index(typeid(T)));
    if (!r) return r.TakeError();
    return std::static_pointer_cast<T>(r.Value());
  }
  Result<std::shared_ptr<void>> LoadUntyped(std::string_view path, std::type_index type);

  // The file an asset path names with `extension` (".json").
  std::string FileFor(std::string_view path, std::string_view extension) const;
  bool Exists(std::string_view path, std::string_view extension) const;
  // The path an asset in the cache was loaded from, "" if unknown.
  std::string PathOf(const void* asset) const;
  // Forgets every cached asset (holders keep theirs).
  void Clear();

 private:
  Result<std::shared_ptr<void>> LoadFresh(const std::string& path, std::type_index type);
  Result<std::shared_ptr<void>> LoadJson(const std::string& path, const std::string& file, std::type_index type);

  TypeRegistry* _registry;
  std::string _root;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> _cache;
  std::map<const void*, std::string> _paths;
  std::set<std::string> _loading;  // paths being loaded (a document naming itself)
};

}  // namespace engine
