// Node member names and the nesting error shared by the document builder and the template compiler.
#include "engine/assets/DocumentNodes.h"

#include <algorithm>
#include <iterator>

namespace engine::document {
namespace {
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
  if (shown.size() > 120) shown = shown.substr(0, 50) + "/.../" + shown.substr(shown.size() - 50);
  std::string out = context.File().empty() ? std::string("(no file)") : context.File();
  out += ": object '" + shown + "': objects nest deeper than " + std::to_string(Limits::kMaxObjectNesting) +
         " levels (Limits::kMaxObjectNesting)";
  return MakeError(std::move(out));
}

}  // namespace engine::document
