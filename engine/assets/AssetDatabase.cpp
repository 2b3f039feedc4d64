// Path resolution, the typed cache and the JSON asset kinds (templates, scenes, data records).
#include "engine/assets/AssetDatabase.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/JsonText.h"

namespace engine {
namespace {

// From the last dot of the leaf name on (".json"); empty when the leaf has no dot.
std::string ExtensionOf(std::string_view path) {
  // The dot must come after the last slash: "a.b/c" has no extension, while "a/b.c" gives ".c".
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return std::string(path.substr(dot));
}

Error Mistyped(std::string_view path, const std::string& is, std::type_index wanted) {
  return MakeError("asset '" + std::string(path) + "' is a " + is + ", not a " + TypeNameOf(wanted));
}

}  // namespace

AssetDatabase::AssetDatabase(Engine& /*engine*/) : _registry(&TypeRegistry::Global()), _root(DefaultRoot()) {}

std::string AssetDatabase::DefaultRoot() {
  // The environment variable wins over the platform and build defaults; set but empty, it counts
  // as not set.
  if (const char* env = std::getenv("SNOWROLL_ASSETS"); env && *env) return env;
#ifdef __EMSCRIPTEN__
  return "/assets";
#elif defined(SNOWROLL_ASSET_ROOT)
  return SNOWROLL_ASSET_ROOT;
#else
  return "assets";
#endif
}

void AssetDatabase::SetRoot(std::string root) {
  _root = std::move(root);
  // Cached assets were read under the old root, and their keys hold no root, so they would be
  // returned for the new one.
  Clear();
}

void AssetDatabase::Clear() {
  _cache.clear();
  _paths.clear();
}

std::string AssetDatabase::FileFor(std::string_view path, std::string_view extension) const {
  std::string out = _root;
  // Adds a slash only when needed: "assets" and "assets/" both turn "Data/X" with ".json" into
  // "assets/Data/X.json".
  if (!out.empty() && out.back() != '/') out += '/';
  out += path;
  out += extension;
  return out;
}

bool AssetDatabase::Exists(std::string_view path, std::string_view extension) const {
  std::error_code ec;
  // The error_code overload makes a file system error count as "not there" instead of throwing.
  return std::filesystem::is_regular_file(FileFor(path, extension), ec);
}

std::string AssetDatabase::PathOf(const void* asset) const {
  // Found by address. The cache keeps a shared pointer to each asset listed here, so an address
  // cannot be reused while its entry stands; Clear therefore empties both maps together.
  auto it = _paths.find(asset);
  return it == _paths.end() ? std::string() : it->second;
}

Result<std::shared_ptr<void>> AssetDatabase::LoadUntyped(std::string_view pathView, std::type_index type) {
  std::string path(pathView);
  // The type is part of the key, so a path already cached as one type is still loaded and checked
  // when asked for as another.
  auto key = std::make_pair(path, type);
  if (auto it = _cache.find(key); it != _cache.end()) return it->second;
  if (path.empty()) return MakeError("empty asset path");
  // Holds the paths now being read. A data record that refers to itself, directly or through
  // others, comes back here before it is cached and gets an error instead of endless recursion.
  if (_loading.count(path)) return MakeError("asset '" + path + "' refers to itself");
  _loading.insert(path);
  Result<std::shared_ptr<void>> r = LoadFresh(path, type);
  // Taken out before the result is looked at, so a failed load can be tried again. Failures are
  // not cached.
  _loading.erase(path);
  if (!r) return r;
  _cache.emplace(key, r.Value());
  _paths.emplace(r.Value().get(), path);
  return r;
}

Result<std::shared_ptr<void>> AssetDatabase::LoadFresh(const std::string& path, std::type_index type) {
  // Built-ins are looked up before the disk, so one hides a file of the same path.
  if (const auto* builtin = _registry->FindBuiltin(path)) {
    if (builtin->type != type) return Mistyped(path, TypeNameOf(builtin->type), type);
    std::shared_ptr<void> made = builtin->create();
    if (!made) return MakeError("built-in asset '" + path + "' could not be made");
    return made;
  }
  if (const std::string extension = ExtensionOf(path); !extension.empty()) {
    const std::string file = FileFor(path, "");
    // A document is read straight away (its bytes are read on every load anyway); whether it is
    // there is asked only when that fails, so a load costs no extra look at the folder.
    if (extension == ".json") {
      Result<std::shared_ptr<void>> r = LoadJson(path, file, type);
      // An error in a file that exists is returned as it is; only a missing file goes on to the
      // "not found" message below.
      if (r || Exists(path, "")) return r;
    }
    if (!Exists(path, "")) return MakeError("asset '" + path + "' not found (" + file + ")");
    const auto* loader = _registry->FindLoader(extension);
    if (!loader) return MakeError("asset '" + path + "': no loader for '" + extension + "' files");
    if (loader->type != type) return Mistyped(path, TypeNameOf(loader->type), type);
    return loader->load(file);
  }
  // Without extension: the loaders that make this type, in order, then a JSON document.
  std::string looked;
  for (const auto* loader : _registry->LoadersFor(type)) {
    // The first file that exists decides: if it fails to load, its error is returned and no other
    // extension is tried.
    if (Exists(path, loader->extension)) return loader->load(FileFor(path, loader->extension));
    looked += (looked.empty() ? "" : ", ") + FileFor(path, loader->extension);
  }
  // A JSON error counts only when the file is there; otherwise the search goes on to a message
  // listing the places looked in.
  if (Result<std::shared_ptr<void>> r = LoadJson(path, FileFor(path, ".json"), type); r || Exists(path, ".json"))
    return r;
  looked += (looked.empty() ? "" : ", ") + FileFor(path, ".json");
  // A file of another kind under that name (a ".wav" asked for as a template) is a type mismatch.
  for (const char* extension : {".wav", ".png", ".ogg", ".ttf"}) {
    if (!Exists(path, extension)) continue;
    const auto* loader = _registry->FindLoader(extension);
    return Mistyped(path, loader ? TypeNameOf(loader->type) : std::string(extension) + " file", type);
  }
  return MakeError("asset '" + path + "' not found (looked for " + looked + ")");
}

Result<std::shared_ptr<void>> AssetDatabase::LoadJson(const std::string& path, const std::string& file,
                                                      std::type_index type) {
  Result<std::shared_ptr<const Json>> parsed = ReadSharedJsonFile(file);
  if (!parsed) return parsed.TakeError();
  std::shared_ptr<const Json> tree = std::move(parsed.Value());
  const Json& document = *tree;
  ReadContext context(file);
  if (!document.is_object()) return context.Expected("an object at the top level", document);
  std::string declared;
  if (auto it = document.find("$type"); it != document.end()) {
    if (!it->is_string()) {
      auto scope = context.EnterMember("$type");
      return context.Expected("a type name string", *it);
    }
    declared = it->get<std::string>();
  }
  // "$type" is optional: without it the document is taken as the type asked for, with it the names
  // must match.
  auto accepts = [&](const std::string& name) { return declared.empty() || declared == name; };
  if (type == std::type_index(typeid(Prefab))) {
    if (!accepts("Prefab")) return Mistyped(path, declared, type);
    // Templates and scenes keep the parsed tree itself. Moving it is fine here because the
    // declared name was copied out earlier.
    return std::shared_ptr<void>(std::make_shared<Prefab>(path, file, std::move(tree)));
  }
  if (type == std::type_index(typeid(SceneAsset))) {
    if (!accepts("Scene")) return Mistyped(path, declared, type);
    return std::shared_ptr<void>(std::make_shared<SceneAsset>(path, file, std::move(tree)));
  }
  const auto* data = _registry->FindData(type);
  if (!data) {
    // A declared type gives the more useful mismatch message; without one, all that can be said is
    // that the wanted type has no JSON reader.
    if (!declared.empty()) return Mistyped(path, declared, type);
    return MakeError("asset '" + path + "': " + TypeNameOf(type) + " is not a type that loads from JSON");
  }
  if (!accepts(data->name)) return Mistyped(path, declared, type);
  // References inside a data record go back through LoadUntyped, so they share the cache and the
  // check for circular references.
  context.SetAssetResolver(
      [this](std::string_view assetPath, std::type_index assetType) { return LoadUntyped(assetPath, assetType); });
  return data->read(document, context);
}

}  // namespace engine
