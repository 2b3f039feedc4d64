// CompiledPrefab: a template read once into a ready instruction list — objects (name, parent, tag,
// layer, active flag, pose), components (a prototype holding every value the document sets, copied
// field by field into each new instance) and references (resolved to object indices) — so that
// placing a copy reads no JSON, loads no asset and builds no label string. Nested templates are
// compiled on their own and inlined. Compiling reports exactly the document builder's errors (file,
// object, component, member); a build fails only on a reference whose object lacks the component the
// field asks for. The instructions run in the builder's order, so components are created (and
// later woken) in the same order. Objects nest at most Limits::kMaxObjectNesting levels; the walk
// keeps its own stack, so a deeper document is an error, never a stack overflow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Result.h"
#include "engine/core/World.h"

namespace engine {

class AssetDatabase;

class CompiledPrefab {
 public:
  // The template's instruction list, or the builder's error for it. A template whose references
  // sit inside nested records (which only the builder places) compiles to nullptr: build it with
  // the DocumentBuilder instead.
  static Result<std::shared_ptr<const CompiledPrefab>> Compile(const Prefab& prefab, AssetDatabase& assets);

  // The objects, suspended: the root under `parent` (or a root of `scene`, else of the active
  // scene). `made` is set as soon as the root exists, also when the build fails later.
  Status Build(World& world, Transform* parent, Scene* scene, GameObject*& made) const;

  size_t ObjectCount() const { return _nodes.size(); }
  int Depth() const { return _depth; }

  ~CompiledPrefab();

 private:
  friend class PrefabCompiler;
  struct Node {
    SharedName name;
    int32_t parent = -1;  // index of the parent node; -1: the root
    uint32_t components = 0;  // components the object ends up with (its transform not counted)
    uint32_t children = 0;
  };
  enum Pose : uint8_t { kTag = 1, kLayer = 2, kActive = 4, kPosition = 8, kRotation = 16, kScale = 32 };
  struct Members {
    uint8_t present = 0;  // Pose bits
    bool active = true;
    int layer = 0;
    SharedName tag;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  struct ComponentStep {
    uint32_t type = 0;  // index into _types
    std::shared_ptr<Component> prototype;
    std::vector<uint16_t> fields;  // described fields the document sets: copied from the prototype
    int8_t enabled = -1;           // -1: as constructed; else the document's "enabled"
  };
  struct RefStep {
    uint32_t component = 0;  // index of the component made by this build, in build order
    uint16_t field = 0;
    uint32_t element = 0;    // list element, for a list of references
    uint32_t target = 0;     // node index
    std::type_index type = typeid(void);
    std::string path;   // for the error
    std::string place;  // "<file>: <where>"
  };
  enum class Op : uint8_t { Create, Rename, Members, Component, Ref };
  struct Instruction {
    Op op;
    uint32_t node;
    uint32_t index;  // into _renames, _members, _components or _refs
  };

  std::vector<TypeRegistry::ComponentType> _types;
  std::vector<Node> _nodes;
  std::vector<SharedName> _renames;
  std::vector<Members> _members;
  std::vector<ComponentStep> _components;
  std::vector<RefStep> _refs;
  std::vector<Instruction> _program;
  int _depth = 0;  // levels of objects, the root being level 1
};

}  // namespace engine
