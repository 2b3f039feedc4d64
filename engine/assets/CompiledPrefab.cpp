// The template compiler and the instruction runner. The compiler walks a document the way the
// DocumentBuilder does (same checks, same order, same messages) but with its own stack of nodes
// instead of recursion, and records what to do instead of doing it.
#include "engine/assets/CompiledPrefab.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DocumentNodes.h"
#include "engine/core/Transform.h"

namespace engine {

using namespace document;

// Turns a template into the tables and instruction list of a CompiledPrefab, then replays that
// list to make objects. CompileDocument takes nodes off a stack and hands each to CompileNode,
// which appends to the shared tables and emits Create, Members and Component steps; references
// wait in a list until all nodes of their document exist. A placed template goes through
// CompileDocument again into the same tables, so indices run on across documents. Build walks the
// list once, and its object and component vectors line up with the compiler's indices. That holds
// only while table entries are appended in the order their instructions are emitted.
class PrefabCompiler {
 public:
  PrefabCompiler(CompiledPrefab& out, AssetDatabase& assets) : _out(out), _assets(assets) {}

  // One document: its root becomes a new node under `parent` at `depth`; `node` is set to it.
  Status CompileDocument(const Prefab& prefab, int32_t parent, int depth, uint32_t& node);
  bool Unsupported() const { return _unsupported; }

 private:
  // A node still to be compiled. The JSON is borrowed from the prefab's document, which must stay
  // alive and unchanged until the walk ends.
  struct Pending {
    const Json* json;
    int32_t parent;
    std::string parentPath;
    int depth;
  };
  // A reference as read, before its path is turned into a node index. It keeps the component's
  // index rather than a pointer, because the component's step has not yet been stored when the
  // reference is recorded.
  struct DocumentRef {
    uint32_t component;
    uint16_t field;
    uint32_t element;
    std::type_index type;
    std::string path;
    std::string where;
  };

  Status CompileNode(const Pending& pending, bool documentRoot, const std::string& defaultName, ReadContext& context,
                     std::vector<DocumentRef>& refs, uint32_t& node, std::vector<Pending>& stack);
  Status CompileMembers(uint32_t node, const Json& json, ReadContext& context, std::vector<DocumentRef>& refs);
  Status CompileComponents(uint32_t node, const Json& list, ReadContext& context, std::vector<DocumentRef>& refs);
  Status ResolveRefs(uint32_t root, const ReadContext& context, std::vector<DocumentRef>& refs);
  uint32_t TypeIndex(const TypeRegistry::ComponentType& type);
  void Emit(CompiledPrefab::Op op, uint32_t node, uint32_t index) { _out._program.push_back({op, node, index}); }

  CompiledPrefab& _out;
  AssetDatabase& _assets;
  // Paths of the documents now being compiled, outermost first; used to detect a template that
  // places itself.
  std::vector<std::string> _prefabStack;
  // Set when a reference has no described field of its own to bind. Compiling still goes on, so
  // errors further down the document are reported before the result is given up.
  bool _unsupported = false;
};

// Compiles the root first, which sets `node`, then everything below it, then the references.
// Context, references and stack are local, so a nested template cannot mix its labels or paths
// with those of the document placing it.
Status PrefabCompiler::CompileDocument(const Prefab& prefab, int32_t parent, int depth, uint32_t& node) {
  // Only open documents count. If A places B and B places A, the stack is [A, B] when A comes up
  // again, which is an error; placing B twice side by side is fine, since the first B has been
  // popped by then.
  if (std::find(_prefabStack.begin(), _prefabStack.end(), prefab.Path()) != _prefabStack.end())
    return MakeError(prefab.File() + ": template '" + prefab.Path() + "' places itself");
  _prefabStack.push_back(prefab.Path());
  ReadContext context(prefab.File());
  context.AllowRefs(true);
  std::vector<DocumentRef> refs;
  std::vector<Pending> stack;
  Status s = CompileNode({&prefab.Root(), parent, "", depth}, true, LeafName(prefab.Path()), context, refs, node,
                         stack);
  // Children in document order, depth first: the stack holds them last child first.
  while (s && !stack.empty()) {
    // Moved out before the call, because CompileNode pushes children onto this same stack and
    // could reallocate it under a reference to its last element.
    Pending next = std::move(stack.back());
    stack.pop_back();
    uint32_t child = 0;
    s = CompileNode(next, false, "GameObject", context, refs, child, stack);
  }
  // Runs after the walk so that a reference may name an object that comes later in the document.
  // It also puts the Ref steps behind every Create and Component step they depend on.
  if (s) s = ResolveRefs(node, context, refs);
  // Reached on failure too: errors after the push are carried in `s` instead of returned, so the
  // stack stays balanced.
  _prefabStack.pop_back();
  return s;
}

// Gives `node` an index either by creating a node or by taking over the root of a placed template,
// then applies this node's own members to it. For a placement those steps come after the
// template's, so its setters run later and win, while its components are added behind the
// template's.
Status PrefabCompiler::CompileNode(const Pending& pending, bool documentRoot, const std::string& defaultName,
                                   ReadContext& context, std::vector<DocumentRef>& refs, uint32_t& node,
                                   std::vector<Pending>& stack) {
  const Json& json = *pending.json;
  NodeHeader head;
  {
    // Declared in this inner block so that the location ends with it. The children part below
    // enters the object again for its own error.
    std::optional<ReadContext::Scope> where;
    if (Status s = ReadNodeHeader(json, pending.parentPath, defaultName, documentRoot, pending.depth, _assets, context,
                                  where, head);
        !s)
      return s;
    if (head.prefab) {
      // The nested template reads and resolves on its own; its errors name its own file.
      if (Status s = CompileDocument(*head.prefab, pending.parent, pending.depth, node); !s) return s;
      if (head.named) {
        _out._renames.emplace_back(head.name);
        Emit(CompiledPrefab::Op::Rename, node, static_cast<uint32_t>(_out._renames.size() - 1));
        // The node table must carry the new name as well, because ResolveRefs matches the
        // enclosing document's paths against it.
        _out._nodes[node].name = _out._renames.back();
      }
    } else {
      node = static_cast<uint32_t>(_out._nodes.size());
      _out._nodes.push_back({SharedName(head.name), pending.parent, 0, 0});
      Emit(CompiledPrefab::Op::Create, node, 0);
    }
    _out._depth = std::max(_out._depth, pending.depth);
    if (Status s = CompileMembers(node, json, context, refs); !s) return s;
  }

  if (auto it = json.find("children"); it != json.end()) {
    if (!it->is_array()) {
      auto where = context.Enter("object '" + head.path + "'");
      auto member = context.EnterMember("children");
      return context.Expected("an array of objects", *it);
    }
    // Pushed in reverse: for children [A, B, C] the stack gets C, B, A, so A is popped first. A's
    // own children then land above B, and A's whole subtree is finished before B starts.
    for (auto child = it->rbegin(); child != it->rend(); ++child)
      stack.push_back({&*child, static_cast<int32_t>(node), head.path, pending.depth + 1});
  }
  return {};
}

// Collects the members the document sets into one record with a bit for each. A tag and a position
// give 1 | 8 = 9; Build then leaves layer, active flag, rotation and scale alone, which is how a
// placed template keeps the values its placement does not mention.
Status PrefabCompiler::CompileMembers(uint32_t node, const Json& json, ReadContext& context,
                                      std::vector<DocumentRef>& refs) {
  CompiledPrefab::Members m;
  bool present = false;
  std::string tag;
  if (Status s = ReadMember(json, "tag", tag, context, present); !s) return s;
  if (present) {
    m.present |= CompiledPrefab::kTag;
    m.tag = SharedName(tag);
  }
  if (Status s = ReadMember(json, "layer", m.layer, context, present); !s) return s;
  if (present) m.present |= CompiledPrefab::kLayer;
  if (Status s = ReadMember(json, "active", m.active, context, present); !s) return s;
  if (present) m.present |= CompiledPrefab::kActive;
  if (Status s = ReadMember(json, "position", m.position, context, present); !s) return s;
  if (present) m.present |= CompiledPrefab::kPosition;
  if (Status s = ReadMember(json, "rotation", m.rotation, context, present); !s) return s;
  if (present) m.present |= CompiledPrefab::kRotation;
  if (Status s = ReadMember(json, "scale", m.scale, context, present); !s) return s;
  if (present) m.present |= CompiledPrefab::kScale;
  // A node that sets none of these costs neither a record nor an instruction.
  if (m.present) {
    _out._members.push_back(std::move(m));
    Emit(CompiledPrefab::Op::Members, node, static_cast<uint32_t>(_out._members.size() - 1));
  }
  if (auto it = json.find("components"); it != json.end()) return CompileComponents(node, *it, context, refs);
  return {};
}

// Finds the type by name or appends a copy of its registry entry, so components of one type share
// an entry and Build needs no registry lookup.
uint32_t PrefabCompiler::TypeIndex(const TypeRegistry::ComponentType& type) {
  for (size_t i = 0; i < _out._types.size(); ++i)
    if (_out._types[i].name == type.name) return static_cast<uint32_t>(i);
  _out._types.push_back(type);
  return static_cast<uint32_t>(_out._types.size() - 1);
}

Status PrefabCompiler::CompileComponents(uint32_t node, const Json& list, ReadContext& context,
                                         std::vector<DocumentRef>& refs) {
  if (!list.is_array()) {
    auto member = context.EnterMember("components");
    return context.Expected("an array of components", list);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // Must live for the whole iteration, so that errors from the fields below still name this
    // component.
    std::optional<ReadContext::Scope> named;
    ComponentEntry e;
    if (Status s = ReadComponentEntry(entry, i, _assets.Registry(), context, named, e); !s) return s;
    const auto* info = e.type;
    CompiledPrefab::ComponentStep step;
    step.type = TypeIndex(*info);
    {
      // Covers only the construction; the fields are read after the scope has closed.
      Object::PrototypeScope prototype;
      step.prototype = std::shared_ptr<Component>(info->create());
    }
    step.enabled = e.enabled;
    // The position this step will take when it is pushed at the end of the iteration. References
    // recorded before then already use it, so nothing else may be added to _components in between.
    const uint32_t component = static_cast<uint32_t>(_out._components.size());
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() == "type" || it.key() == "enabled") continue;
      // One member at a time through the type's own reader: the same checks and messages, and the
      // references it records belong to this member.
      const size_t before = context.PendingRefs().size();
      Json one = Json::object();
      one[it.key()] = it.value();
      if (Status s = info->read(*step.prototype, one, context); !s) return s;
      const int field = info->fieldIndex(it.key());
      if (field < 0) continue;
      step.fields.push_back(static_cast<uint16_t>(field));
      auto& pending = context.PendingRefs();
      if (pending.size() == before) continue;
      if (!info->isReference(static_cast<size_t>(field))) {
        _unsupported = true;  // a reference inside a nested record: only the builder places it
      } else {
        // A list of references records one per non-null element, in order.
        std::vector<uint32_t> elements;
        // For [{"ref": "A"}, null, {"ref": "B"}] the elements are 0 and 2. The two recorded
        // references are matched to them in turn, so B is bound to list position 2 and not 1.
        if (it.value().is_array()) {
          for (size_t e = 0; e < it.value().size(); ++e)
            if (!it.value()[e].is_null()) elements.push_back(static_cast<uint32_t>(e));
        } else {
          elements.push_back(0);
        }
        for (size_t k = before; k < pending.size() && k - before < elements.size(); ++k)
          refs.push_back({component, static_cast<uint16_t>(field), elements[k - before], pending[k].type,
                          pending[k].path, pending[k].where});
      }
      // The prototype's own reference fields stay empty: the recorded setters point into it.
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(before), pending.end());
    }
    _out._components.push_back(std::move(step));
    Emit(CompiledPrefab::Op::Component, node, component);
  }
  return {};
}

// Follows each path by name from the document's root and emits a Ref step. Nested templates were
// resolved before this, against their own root and before the placing document added children to
// them.
Status PrefabCompiler::ResolveRefs(uint32_t root, const ReadContext& context, std::vector<DocumentRef>& refs) {
  const auto& nodes = _out._nodes;
  auto child = [&](uint32_t parent, std::string_view name) -> int64_t {
    // A child always has a higher index than its parent, so the search can start just behind it.
    // Among siblings of the same name, the one first in the node table is taken.
    for (size_t i = parent + 1; i < nodes.size(); ++i)
      if (nodes[i].parent == static_cast<int32_t>(parent) && nodes[i].name == name) return static_cast<int64_t>(i);
    return -1;
  };
  for (DocumentRef& ref : refs) {
    int64_t target = root;
    std::string_view rest = ref.path;
    if (rest == ".") rest = {};
    // For "Arm/Hand" the first round finds Arm under the root and leaves "Hand"; the second finds
    // Hand under Arm, sees no slash and stops. An empty path skips the loop and means the root.
    while (target >= 0 && !rest.empty()) {
      const size_t slash = rest.find('/');
      target = child(static_cast<uint32_t>(target), rest.substr(0, slash));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
    const std::string place = context.File() + (ref.where.empty() ? "" : ": " + ref.where);
    if (target < 0) return MakeError(place + ": reference '" + ref.path + "' names no object of this document");
    _out._refs.push_back({ref.component, ref.field, ref.element, static_cast<uint32_t>(target), ref.type,
                          std::move(ref.path), place});
    Emit(CompiledPrefab::Op::Ref, static_cast<uint32_t>(target), static_cast<uint32_t>(_out._refs.size() - 1));
  }
  refs.clear();
  return {};
}

// The result has three forms: an error, a null pointer for a template this list cannot express, or
// the finished list. Callers must tell the last two apart.
Result<std::shared_ptr<const CompiledPrefab>> CompiledPrefab::Compile(const Prefab& prefab, AssetDatabase& assets) {
  auto out = std::make_shared<CompiledPrefab>();
  PrefabCompiler compiler(*out, assets);
  uint32_t root = 0;
  if (Status s = compiler.CompileDocument(prefab, -1, 1, root); !s) return s.TakeError();
  if (compiler.Unsupported()) return std::shared_ptr<const CompiledPrefab>();
  // Counted only now, because a placement can add components and children to a node long after its
  // Create step: a template root with two components plus one from the placement counts three.
  // Build passes the totals on when it creates the object.
  for (const Instruction& i : out->_program) {
    if (i.op == Op::Component) ++out->_nodes[i.node].components;
    if (i.op == Op::Create && out->_nodes[i.node].parent >= 0) ++out->_nodes[out->_nodes[i.node].parent].children;
  }
  return std::shared_ptr<const CompiledPrefab>(std::move(out));
}

CompiledPrefab::~CompiledPrefab() = default;

// Compiles on first use and keeps the result, including a null one, so an unsupported template is
// not compiled again. An error is not kept, and the next call tries once more. The returned
// pointer is owned by this prefab.
Result<const CompiledPrefab*> Prefab::Compiled(AssetDatabase& assets) const {
  if (!_compiledOnce) {
    Result<std::shared_ptr<const CompiledPrefab>> compiled = CompiledPrefab::Compile(*this, assets);
    if (!compiled) return compiled.TakeError();
    _compiled = std::move(compiled.Value());
    _compiledOnce = true;
  }
  return _compiled.get();
}

namespace {
// The objects and components of the build in progress; kept between builds so that a build makes
// no allocation of its own once the first has sized them. A build inside a build (a constructor
// placing a template) takes fresh ones.
struct BuildScratch {
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  bool busy = false;
};
BuildScratch& Scratch() {
  static BuildScratch scratch;
  return scratch;
}
}  // namespace

// Runs the instructions in a single pass. A failure stops it midway and leaves the objects made so
// far in place, reachable through `made`.
Status CompiledPrefab::Build(World& world, Transform* parent, Scene* scene, GameObject*& made) const {
  made = nullptr;
  BuildScratch fresh;
  BuildScratch& shared = Scratch();
  // An inner build must not touch the shared vectors, since the outer one still indexes into them.
  BuildScratch& scratch = shared.busy ? fresh : shared;
  scratch.busy = true;
  // Clears the vectors on every way out, which keeps their capacity for the next build and drops
  // pointers to objects that may not live on.
  struct Release {
    BuildScratch& s;
    ~Release() {
      s.objects.clear();
      s.components.clear();
      s.busy = false;
    }
  } release{scratch};
  std::vector<GameObject*>& objects = scratch.objects;
  std::vector<Component*>& components = scratch.components;
  // The vector is empty here, so every entry starts as null and is filled by its Create step.
  objects.resize(_nodes.size(), nullptr);
  components.reserve(_components.size());

  for (const Instruction& i : _program) {
    switch (i.op) {
      case Op::Create: {
        const Node& n = _nodes[i.node];
        // The parent's Create step came earlier in the list, so its entry is already set. Only the
        // root takes the caller's parent and scene.
        Transform* under = n.parent < 0 ? parent : &objects[static_cast<size_t>(n.parent)]->GetTransform();
        // One more than the counted components, to include the transform.
        GameObject* g = world.CreateSuspended(n.name, under, n.parent < 0 ? scene : nullptr, n.components + 1,
                                              n.children);
        objects[i.node] = g;
        if (!made) made = g;
        break;
      }
      case Op::Rename:
        objects[i.node]->SetName(_renames[i.index]);
        break;
      case Op::Members: {
        const Members& m = _members[i.index];
        GameObject& g = *objects[i.node];
        if (m.present & kTag) g.SetTag(m.tag);
        if (m.present & kLayer) g.SetLayer(m.layer);
        if (m.present & kActive) g.SetActive(m.active);
        Transform& t = g.GetTransform();
        if (m.present & kPosition) t.SetLocalPosition(m.position);
        if (m.present & kRotation) t.SetLocalRotation(m.rotation);
        if (m.present & kScale) t.SetLocalScale(m.scale);
        break;
      }
      case Op::Component: {
        const ComponentStep& step = _components[i.index];
        const TypeRegistry::ComponentType& type = _types[step.type];
        std::unique_ptr<Component> c = type.create();
        // Copies only the fields the document sets; the others keep what the constructor gave
        // them. Reference fields are copied empty and filled by the later Ref steps.
        for (uint16_t f : step.fields) type.copyField(*c, *step.prototype, f);
        Component* attached = objects[i.node]->AttachComponent(std::move(c), type.hooks);
        if (step.enabled >= 0) attached->SetEnabled(step.enabled != 0);
        components.push_back(attached);
        break;
      }
      case Op::Ref: {
        const RefStep& ref = _refs[i.index];
        Component& holder = *components[ref.component];
        const TypeRegistry::ComponentType& type = _types[_components[ref.component].type];
        // Whether the target has the wanted component shows only here, with the real object at
        // hand. The message uses text prepared while compiling.
        if (!type.bindField(holder, ref.field, ref.element, *objects[ref.target]))
          return MakeError(ref.place + ": reference '" + ref.path + "': that object has no " + TypeNameOf(ref.type));
        break;
      }
    }
  }
  return {};
}

}  // namespace engine
