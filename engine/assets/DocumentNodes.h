// What the document builder and the template compiler share about object nodes: the member names a
// node may have, the checks of a node's head and of a component entry, reading one member with its
// place named, and the nesting limit's error. Internal to engine/assets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Describe.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Limits.h"

namespace engine {
class AssetDatabase;
class Prefab;
}  // namespace engine

namespace engine::document {

// "name, tag, active, ..." for the unknown-member error.
const std::string& NodeMemberList();
bool IsNodeMember(std::string_view key);
// "A/B" + "C" -> "A/B/C"; "" + "C" -> "C".
std::string JoinPath(const std::string& path, const std::string& name);
// "Prefabs/Item/FieldBlock" -> "FieldBlock": a template root's name when the document gives none.
std::string LeafName(const std::string& assetPath);
// "<file>: object '<path>': objects nest deeper than 256 levels (Limits::kMaxObjectNesting)".
Error NestingTooDeep(const ReadContext& context, const std::string& path);

// One entry of a node's "components" list: checks that it is {"type": registered name, ...}, opens
// the place "component <name>" in `named` (kept open for the caller, who reads the other members
// there), finds the type and reads "enabled": -1 when absent, else 0 or 1.
struct ComponentEntry {
  const TypeRegistry::ComponentType* type = nullptr;
  int8_t enabled = -1;
};
Status ReadComponentEntry(const Json& entry, size_t index, const TypeRegistry& registry, ReadContext& context,
                          std::optional<ReadContext::Scope>& named, ComponentEntry& out);

// The head of one object node at nesting level `depth`, below the object at `parentPath`: checks the
// nesting limit, that the node is an object of known members ("$type" too on a document root) and
// its "name" (else `defaultName`); opens the place "object '<path>'" in `where` (kept open for the
// caller, who reads the other members there) and loads the nested template its "prefab" names.
struct NodeHeader {
  std::string name;
  std::string path;
  bool named = false;              // the node gives "name"
  std::shared_ptr<Prefab> prefab;  // the node stands for this template ("prefab"); empty: a plain object
};
Status ReadNodeHeader(const Json& node, const std::string& parentPath, const std::string& defaultName,
                      bool documentRoot, int depth, AssetDatabase& assets, ReadContext& context,
                      std::optional<ReadContext::Scope>& where, NodeHeader& out);

// Reads node[key] into `out` when present (its place named in errors); `present` says whether it was.
template <class M>
Status ReadMember(const Json& node, const char* key, M& out, ReadContext& context, bool& present) {
  present = false;
  auto it = node.find(key);
  if (it == node.end()) return {};
  present = true;
  auto scope = context.EnterMember(key);
  return FieldCodec<M>::Read(out, *it, context);
}

}  // namespace engine::document
