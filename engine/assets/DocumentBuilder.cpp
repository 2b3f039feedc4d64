// The document reader for templates and scenes; see AssetDatabase.h for the format.
#include "engine/assets/DocumentBuilder.h"

#include <algorithm>

#include "engine/assets/DocumentNodes.h"

namespace engine {

using namespace document;

// Turns parsed JSON documents into live objects in two passes. BuildNode first creates an object,
// applies its members and components, and recurses into its children, while reading gathers object
// references in the ReadContext. ResolveReferences then sets those references once the whole tree
// exists, because a reference may name an object built later. A node that places a template goes
// back through BuildPrefab with a fresh context, so each template resolves its own references
// before the placing node's members are applied over it.
Status DocumentBuilder::BuildPrefab(const Prefab& prefab, Transform* parent, Scene* scene, GameObject*& made) {
  return BuildPrefab(prefab, parent, scene, made, 1);
}

Status DocumentBuilder::BuildPrefab(const Prefab& prefab, Transform* parent, Scene* scene, GameObject*& made,
                                    int depth) {
  made = nullptr;
  // Only templates still being built are on the stack: A placing B placing A fails, while A
  // placing B twice side by side is fine, since the first B is popped before the second starts.
  if (std::find(_prefabStack.begin(), _prefabStack.end(), prefab.Path()) != _prefabStack.end())
    return MakeError(prefab.File() + ": template '" + prefab.Path() + "' places itself");
  _prefabStack.push_back(prefab.Path());
  ReadContext context(prefab.File());
  context.AllowRefs(true);
  const Json& root = prefab.Root();
  Status s = BuildNode(root, parent, scene, context, "", LeafName(prefab.Path()), true, depth, made);
  if (s) {
    GameObject* top = made;
    // Paths are relative to the template's top object and leave out its name: "Arm/Hand" starts at
    // a child of top, and "" or "." is top itself.
    s = ResolveReferences(context, [top](const std::string& path) -> GameObject* {
      if (path.empty() || path == ".") return top;
      return top->FindChild(path);
    });
  }
  // Reached on failure too; a path left behind would make the next build of this template look
  // like a cycle.
  _prefabStack.pop_back();
  return s;
}

Status DocumentBuilder::BuildScene(const SceneAsset& document, Scene& scene, std::vector<GameObject*>& made) {
  ReadContext context(document.File());
  context.AllowRefs(true);
  const Json& root = document.Root();
  if (!root.is_object()) return context.Expected("an object at the top level", root);
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "$type" && it.key() != "objects")
      return context.Fail("unknown member '" + it.key() + "' (known members: $type, objects)");
  auto objects = root.find("objects");
  // The "objects" scope ends with this block, so errors inside a node are located by object rather
  // than under this member.
  if (objects != root.end()) {
    auto member = context.EnterMember("objects");
    if (!objects->is_array()) return context.Expected("an array of objects", *objects);
  }
  if (objects != root.end()) {
    for (const Json& node : *objects) {
      GameObject* object = nullptr;
      Status s = BuildNode(node, nullptr, &scene, context, "", "GameObject", false, 1, object);
      // Handed over before the status check, so the caller also receives a partly built object
      // when its node fails.
      if (object) made.push_back(object);
      if (!s) return s;
    }
  }
  // Scene paths start with a root object's name: "Root/Ground/Stone" finds the root "Root", then
  // its child path "Ground/Stone". With duplicate root names the first one decides, even if it
  // lacks the child.
  return ResolveReferences(context, [&made](const std::string& path) -> GameObject* {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* r : made)
      if (r->Name() == first) return slash == std::string::npos ? r : r->FindChild(path.substr(slash + 1));
    return nullptr;
  });
}

Status DocumentBuilder::BuildNode(const Json& node, Transform* parent, Scene* scene, ReadContext& context,
                                  const std::string& parentPath, const std::string& defaultName, bool documentRoot,
                                  int depth, GameObject*& made) {
  made = nullptr;
  // Recursion is one level per level of objects: bounded by the nesting limit.
  NodeHeader head;
  {
    // Declared outside the header call so the location stays open through ApplyNodeMembers, and
    // closed before the children, which report their own paths.
    std::optional<ReadContext::Scope> where;
    if (Status s = ReadNodeHeader(node, parentPath, defaultName, documentRoot, depth, _assets, context, where, head);
        !s)
      return s;
    // The template's root becomes this node's object rather than a child of it, hence the
    // unchanged depth.
    if (head.prefab) {
      // The nested template reads and resolves on its own; its errors name its own file.
      if (Status s = BuildPrefab(*head.prefab, parent, scene, made, depth); !s) return s;
      if (head.named) made->SetName(head.name);
    } else {
      made = _world.CreateSuspended(head.name, parent, scene);
    }
    if (Status s = ApplyNodeMembers(*made, node, context); !s) return s;
  }

  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      // The object's location was closed with the block above, so it is entered again for this
      // error.
      auto where = context.Enter("object '" + head.path + "'");
      auto member = context.EnterMember("children");
      return context.Expected("an array of objects", *it);
    }
    for (const Json& child : *it) {
      GameObject* childMade = nullptr;
      if (Status s = BuildNode(child, &made->GetTransform(), nullptr, context, head.path, "GameObject", false, depth + 1,
                               childMade);
          !s)
        return s;
    }
  }
  return {};
}

// A setter runs only for a member that is present; the locals' initial values are never applied. A
// node placing a template with just "rotation" therefore keeps the template's position and scale.
Status DocumentBuilder::ApplyNodeMembers(GameObject& object, const Json& node, ReadContext& context) {
  bool present = false;
  std::string tag;
  if (Status s = ReadMember(node, "tag", tag, context, present); !s) return s;
  if (present) object.SetTag(tag);
  int layer = 0;
  if (Status s = ReadMember(node, "layer", layer, context, present); !s) return s;
  if (present) object.SetLayer(layer);
  bool active = true;
  if (Status s = ReadMember(node, "active", active, context, present); !s) return s;
  if (present) object.SetActive(active);

  Transform& transform = object.GetTransform();
  glm::vec3 position{0.0f};
  if (Status s = ReadMember(node, "position", position, context, present); !s) return s;
  if (present) transform.SetLocalPosition(position);
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  if (Status s = ReadMember(node, "rotation", rotation, context, present); !s) return s;
  if (present) transform.SetLocalRotation(rotation);
  glm::vec3 scale{1.0f};
  if (Status s = ReadMember(node, "scale", scale, context, present); !s) return s;
  if (present) transform.SetLocalScale(scale);

  if (auto it = node.find("components"); it != node.end()) return AddComponents(object, *it, context);
  return {};
}

Status DocumentBuilder::AddComponents(GameObject& object, const Json& list, ReadContext& context) {
  if (!list.is_array()) {
    auto member = context.EnterMember("components");
    return context.Expected("an array of components", list);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    std::optional<ReadContext::Scope> named;
    ComponentEntry e;
    if (Status s = ReadComponentEntry(entry, i, _assets.Registry(), context, named, e); !s) return s;
    const auto* info = e.type;
    // Attached before its fields are read, so a failed read leaves it on the object. Pending
    // references keep raw addresses of Ref fields, so the component must stay in place until
    // ResolveReferences has run.
    Component* component = object.AttachComponent(info->create(), info->hooks);
    // A negative value means the entry gave no setting, and the component keeps its own state.
    if (e.enabled >= 0) component->SetEnabled(e.enabled != 0);
    if (Status s = info->read(*component, entry, context); !s) return s;
  }
  return {};
}

Status DocumentBuilder::ResolveReferences(ReadContext& context,
                                          const std::function<GameObject*(const std::string&)>& find) {
  for (auto& ref : context.PendingRefs()) {
    GameObject* target = find(ref.path);
    // The scopes of the read are closed by now, so the message uses the location stored with the
    // reference.
    const std::string place = context.File() + (ref.where.empty() ? "" : ": " + ref.where);
    if (!target) return MakeError(place + ": reference '" + ref.path + "' names no object of this document");
    if (!ref.Set(*target))
      return MakeError(place + ": reference '" + ref.path + "': that object has no " + TypeNameOf(ref.type));
  }
  context.PendingRefs().clear();
  return {};
}

}  // namespace engine
