// Node member names, the node head and component entry checks and the nesting error shared by the
// document builder and the template compiler.
#include "engine/assets/DocumentNodes.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"

namespace engine::document {
namespace {
// Checks the head of an object node and of a component entry, and turns whatever is wrong into an
// error that says where it is. ReadNodeHeader settles name and path first, tests the depth, and
// then opens the object's place, so later failures are reported under that object;
// ReadComponentEntry does the same with the component's name. Both leave the opened scope in an
// optional that the caller owns, so the caller decides when the place closes. The table below
// serves both as the set of accepted keys and as the text of the unknown-member error.
constexpr const char* kNodeMembers[] = {"name",     "tag",   "active",     "layer",    "position",
                                        "rotation", "scale", "components", "children", "prefab"};
}  // namespace

const std::string& NodeMemberList() {
  static const std::string list = [] {
    std::string out;
    for (const char* m : kNodeMembers) out += std::string(out.empty() ? "" : ", ") + m;
    return out;
  }();
  return list;
}

bool IsNodeMember(std::string_view key) {
  return std::any_of(std::begin(kNodeMembers), std::end(kNodeMembers), [&](const char* m) { return key == m; });
}

std::string JoinPath(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "/" + name;
}

std::string LeafName(const std::string& assetPath) {
  const size_t slash = assetPath.find_last_of('/');
  return slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
}

Error NestingTooDeep(const ReadContext& context, const std::string& path) {
  // The path of a too-deep object is hundreds of names: its two ends say where it is.
  std::string shown = path;
  // A path of 300 characters is shown as 50 + 5 + 50 = 105 characters; one of exactly 120 stays
  // whole.
  if (shown.size() > 120) shown = shown.substr(0, 50) + "/.../" + shown.substr(shown.size() - 50);
  std::string out = context.File().empty() ? std::string("(no file)") : context.File();
  out += ": object '" + shown + "': objects nest deeper than " + std::to_string(Limits::kMaxObjectNesting) +
         " levels (Limits::kMaxObjectNesting)";
  return MakeError(std::move(out));
}

Status ReadNodeHeader(const Json& node, const std::string& parentPath, const std::string& defaultName,
                      bool documentRoot, int depth, AssetDatabase& assets, ReadContext& context,
                      std::optional<ReadContext::Scope>& where, NodeHeader& out) {
  // The name is read leniently here, before any check, because every error below shows it in the
  // path. A "name" that is not a string leaves the default in place for now.
  out.name = defaultName;
  if (node.is_object())
    if (auto it = node.find("name"); it != node.end() && it->is_string()) out.name = it->get<std::string>();
  out.path = JoinPath(parentPath, out.name);
  out.named = false;
  out.prefab.reset();
  // An object exactly at the limit still passes. The test comes before the nested template is
  // loaded and before the place is opened, so on this error `where` is left untouched and the
  // message names the object itself.
  if (depth > Limits::kMaxObjectNesting) return NestingTooDeep(context, out.path);
  where.emplace(context.Enter("object '" + out.path + "'"));
  if (!node.is_object()) return context.Expected("an object node", node);
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!IsNodeMember(it.key()) && !(documentRoot && it.key() == "$type"))
      return context.Fail("unknown member '" + it.key() + "' (known members: " + NodeMemberList() + ")");
  // Second read of the name, now through the codec, so that its error for a bad value is returned.
  // It also sets out.named, which tells a given name from the default.
  if (Status s = ReadMember(node, "name", out.name, context, out.named); !s) return s;
  if (auto it = node.find("prefab"); it != node.end()) {
    auto member = context.EnterMember("prefab");
    if (!it->is_string()) return context.Expected("a template path", *it);
    Result<std::shared_ptr<Prefab>> nested = assets.LoadChecked<Prefab>(it->get<std::string>());
    if (!nested) return context.Fail(nested.ErrorMessage());
    out.prefab = std::move(nested.Value());
  }
  return {};
}

Status ReadComponentEntry(const Json& entry, size_t index, const TypeRegistry& registry, ReadContext& context,
                          std::optional<ReadContext::Scope>& named, ComponentEntry& out) {
  auto type = entry.is_object() ? entry.find("type") : entry.end();
  if (!entry.is_object() || type == entry.end() || !type->is_string()) {
    // Without a usable type name the entry can only be located by its position in the list; once
    // the name is known, the place uses that instead.
    auto member = context.EnterMember("components");
    auto place = context.EnterIndex(index);
    if (!entry.is_object()) return context.Expected("a component {\"type\": Name, ...}", entry);
    return context.Fail("a component needs \"type\": the registered name of its type");
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  named.emplace(context.Enter("component " + typeName));
  out.type = registry.FindComponent(typeName);
  if (!out.type) return context.Fail("unknown component type '" + typeName + "'");
  // Reset first, so a reused `out` cannot carry over an earlier entry's value; "enabled": false
  // then gives 0, which stays distinct from absent.
  out.enabled = -1;
  if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
    auto member = context.EnterMember("enabled");
    bool value = true;
    if (Status s = FieldCodec<bool>::Read(value, *enabled, context); !s) return s;
    out.enabled = value ? 1 : 0;
  }
  return {};
}

}  // namespace engine::document
