// The registry's tables: linear lists, since there are tens of types and lookups happen at load.
#include "engine/assets/TypeRegistry.h"

#include <cctype>

#include "engine/platform/Log.h"

namespace engine {

// Holds the process-wide tables of component types, data types, loaders and builtin assets, and
// answers lookups in them. The Add methods all go through Replace, so a key occurs at most once in
// its table and a later registration takes over the earlier entry. The Find methods return a
// pointer into the table, or nullptr when nothing matches, so a registration under the same key
// changes what a held pointer shows. TypeNameOf uses the global tables to put type names into
// messages.
TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

namespace {
template <class List, class Entry, class Key>
void Replace(List& list, Entry entry, Key key) {
  for (auto& e : list)
    if (key(e) == key(entry)) {
      // Registering the same type again replaces its entry silently; only a different type under
      // the same key warns. The key may refer into `entry`, so it has to be read before the move
      // below.
      if (e.type != entry.type) Log::Warning("ASSETS: type name '" + std::string(key(entry)) + "' registered again for another type");
      e = std::move(entry);
      return;
    }
  list.push_back(std::move(entry));
}
}  // namespace

void TypeRegistry::AddComponent(ComponentType type) {
  Replace(_components, std::move(type), [](const ComponentType& t) -> const std::string& { return t.name; });
}
void TypeRegistry::AddData(DataType type) {
  Replace(_data, std::move(type), [](const DataType& t) -> const std::string& { return t.name; });
}
void TypeRegistry::AddLoader(LoaderType loader) {
  Replace(_loaders, std::move(loader), [](const LoaderType& t) -> const std::string& { return t.extension; });
}
void TypeRegistry::AddBuiltin(BuiltinAsset asset) {
  Replace(_builtins, std::move(asset), [](const BuiltinAsset& t) -> const std::string& { return t.path; });
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::string_view typeName) const {
  for (auto& t : _components)
    if (t.name == typeName) return &t;
  return nullptr;
}
// Only names are kept unique, so a type registered under two names is found under the one that
// comes first in the table.
const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
  for (auto& t : _components)
    if (t.type == type) return &t;
  return nullptr;
}
const TypeRegistry::DataType* TypeRegistry::FindData(std::string_view typeName) const {
  for (auto& t : _data)
    if (t.name == typeName) return &t;
  return nullptr;
}
const TypeRegistry::DataType* TypeRegistry::FindData(std::type_index type) const {
  for (auto& t : _data)
    if (t.type == type) return &t;
  return nullptr;
}
const TypeRegistry::LoaderType* TypeRegistry::FindLoader(std::string_view extension) const {
  for (auto& t : _loaders)
    if (t.extension == extension) return &t;
  return nullptr;
}
// One type may have loaders for several extensions; they come in table order, and the list is
// empty when there are none.
std::vector<const TypeRegistry::LoaderType*> TypeRegistry::LoadersFor(std::type_index type) const {
  std::vector<const LoaderType*> out;
  for (auto& t : _loaders)
    if (t.type == type) out.push_back(&t);
  return out;
}
const TypeRegistry::BuiltinAsset* TypeRegistry::FindBuiltin(std::string_view path) const {
  for (auto& t : _builtins)
    if (t.path == path) return &t;
  return nullptr;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
  std::vector<std::string> out;
  for (auto& t : _components) out.push_back(t.name);
  return out;
}
std::vector<std::string> TypeRegistry::DataNames() const {
  std::vector<std::string> out;
  for (auto& t : _data) out.push_back(t.name);
  return out;
}

namespace {
// "N6engine4MeshE" -> "engine::Mesh", "8Settings" -> "Settings": the compiler's name of a plain
// (possibly nested) class, read without the whole demangler, which would add some 40 KB to the
// browser download for error messages only. Anything else (templates, std::) stays as it is.
std::string ReadableTypeName(const char* mangled) {
  std::string_view in(mangled);
  const bool nested = !in.empty() && in.front() == 'N';
  if (nested) in.remove_prefix(1);
  std::string out;
  // Each round reads a decimal length and then that many characters: "N6engine4MeshE" loses its N,
  // gives "engine" and "Mesh", and leaves "E" for the check after the loop.
  while (!in.empty() && std::isdigit(static_cast<unsigned char>(in.front()))) {
    size_t length = 0;
    while (!in.empty() && std::isdigit(static_cast<unsigned char>(in.front()))) {
      length = length * 10 + static_cast<size_t>(in.front() - '0');
      in.remove_prefix(1);
    }
    if (length == 0 || length > in.size()) return mangled;
    if (!out.empty()) out += "::";
    out.append(in.substr(0, length));
    in.remove_prefix(length);
    // Without the leading N there is just one name, so whatever follows it counts as a leftover.
    if (!nested) break;
  }
  if (nested && in == "E") in.remove_prefix(1);
  // Leftover text means more than a plain class: "3BoxIiE" still has "IiE" after "Box" and is
  // returned unchanged, as is "i", which yields no name at all.
  if (out.empty() || !in.empty()) return mangled;
  return out;
}
}  // namespace

// A registered name wins, component before data, so messages use the spelling that documents use.
std::string TypeNameOf(std::type_index type) {
  const TypeRegistry& r = TypeRegistry::Global();
  if (auto* c = r.FindComponent(type)) return c->name;
  if (auto* d = r.FindData(type)) return d->name;
  return ReadableTypeName(type.name());
}

}  // namespace engine
