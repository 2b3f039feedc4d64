// Parsed template and scene documents, as the asset database hands them out. They hold the JSON
// tree only (shared, never changed); Instantiate and the scene loader turn them into objects.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Describe.h"

namespace engine {

class JsonDocument {
 public:
  JsonDocument(std::string path, std::string file, Json root)
      : JsonDocument(std::move(path), std::move(file), std::make_shared<const Json>(std::move(root))) {}
  // A tree shared with other documents of the same file content (ReadSharedJsonFile).
  JsonDocument(std::string path, std::string file, std::shared_ptr<const Json> root)
      : _path(std::move(path)), _file(std::move(file)), _root(std::move(root)) {}
  // Asset path ("Prefabs/Block") and the file it came from (for error messages).
  const std::string& Path() const { return _path; }
  const std::string& File() const { return _file; }
  const Json& Root() const { return *_root; }

 private:
  std::string _path;
  std::string _file;
  std::shared_ptr<const Json> _root;
};

// A template: its root node (see AssetDatabase.h for the format).
class AssetDatabase;
class CompiledPrefab;

class Prefab : public JsonDocument {
 public:
  using JsonDocument::JsonDocument;
  // The template's instruction list (CompiledPrefab.h), compiled on first use and kept; nullptr
  // when only the document builder can place it. A template that does not compile is compiled
  // again on the next call and fails with the same error.
  Result<const CompiledPrefab*> Compiled(AssetDatabase& assets) const;

 private:
  mutable std::shared_ptr<const CompiledPrefab> _compiled;
  mutable bool _compiledOnce = false;
};

// A scene document: {"$type": "Scene", "objects": [...]}.
class SceneAsset : public JsonDocument {
 public:
  using JsonDocument::JsonDocument;
};

}  // namespace engine
