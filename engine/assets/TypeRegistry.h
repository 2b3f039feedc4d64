// The process-wide registry of what documents can name: component types (created by name with
// their described fields), data record types (JSON assets with "$type": name), loaders of binary
// assets by file extension (".wav") and built-in assets by path ("Meshes/Box"). Each module
// registers its types in one function (RegisterPhysicsTypes(TypeRegistry&), ...) called at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/Describe.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Result.h"

namespace engine {

class TypeRegistry {
 public:
  // The per-type functions are plain function pointers (the lambdas below capture nothing): as
  // std::function each brought a virtual table, copies and a type name for every registered type,
  // a large part of the browser download.
  struct ComponentType {
    std::string name;
    std::type_index type;
    std::unique_ptr<engine::Component> (*create)();
    uint32_t hooks = 0;
    // Reads the document's members (all but "type" and "enabled") into the component.
    Status (*read)(engine::Component&, const Json&, ReadContext&);
    Json (*write)(const engine::Component&);
    // For compiled templates, by index into the type's described fields: the index of a member
    // name (-1: none), whether that field holds object references (Ref<X> or a list of them), a
    // copy of the field from a prototype, and pointing a reference field (element `element` of a
    // list) at an object (false: it has nothing of the field's type).
    int (*fieldIndex)(std::string_view member);
    bool (*isReference)(size_t field);
    void (*copyField)(engine::Component& to, const engine::Component& from, size_t field);
    bool (*bindField)(engine::Component&, size_t field, size_t element, engine::GameObject&);
  };
  struct DataType {
    std::string name;
    std::type_index type;
    // A new record from a document (its "$type" member is the caller's business).
    Result<std::shared_ptr<void>> (*read)(const Json&, ReadContext&);
    Json (*write)(const void*);
    Status (*setField)(void*, std::string_view field, std::string_view text);
  };
  struct LoaderType {
    std::string extension;  // with the dot: ".wav"
    std::type_index type;
    std::function<Result<std::shared_ptr<void>>(const std::string& file)> load;
  };
  struct BuiltinAsset {
    std::string path;
    std::type_index type;
    std::function<std::shared_ptr<void>()> create;
  };

  // The registry of the program's types. It is process-wide on purpose, not a per-engine
  // service: it describes the code linked into the program (what a type is called and which fields
  // it reads), it is filled at start-up before any engine runs and only read from then on, and
  // every engine's asset database reads the same one. Process-wide state is reached with Global(),
  // per-engine state with Engine::Of / Find.
  static TypeRegistry& Global();

  // A component type creatable by name; C needs a default constructor and may have a Describe.
  template <class C>
  void Component(const char* typeName) {
    static_assert(std::is_base_of_v<engine::Component, C>, "registered components derive from engine::Component");
    static_assert(std::is_default_constructible_v<C>, "registered components need a default constructor");
    AddComponent(ComponentType{
        typeName, std::type_index(typeid(C)), [] { return std::unique_ptr<engine::Component>(new C()); },
        detail::HooksOf<C>(),
        [](engine::Component& c, const Json& json, ReadContext& context) {
          return ReadRecord(static_cast<C&>(c), json, context, {"type", "enabled"});
        },
        [](const engine::Component& c) { return WriteRecord(static_cast<const C&>(c)); },
        [](std::string_view member) { return detail::FieldIndex(detail::RecordFieldsOf<C>(), member); },
        [](size_t field) { return static_cast<bool>(FieldsOf<C>()[field].bind); },
        [](engine::Component& to, const engine::Component& from, size_t field) {
          FieldsOf<C>()[field].copy(static_cast<C&>(to), static_cast<const C&>(from));
        },
        [](engine::Component& c, size_t field, size_t element, engine::GameObject& object) {
          return FieldsOf<C>()[field].bind(static_cast<C&>(c), element, object);
        }});
  }

  // A data record type stored as a JSON asset with "$type": typeName.
  template <class D>
  void Data(const char* typeName) {
    static_assert(std::is_default_constructible_v<D>, "data records need a default constructor");
    AddData(DataType{typeName, std::type_index(typeid(D)),
                     [](const Json& json, ReadContext& context) -> Result<std::shared_ptr<void>> {
                       auto record = std::make_shared<D>();
                       if (Status s = ReadRecord(*record, json, context, {"$type"}); !s) return s.TakeError();
                       return std::shared_ptr<void>(std::move(record));
                     },
                     [](const void* record) { return WriteRecord(*static_cast<const D*>(record)); },
                     [](void* record, std::string_view field, std::string_view text) {
                       return SetFieldFromText(*static_cast<D*>(record), field, text);
                     }});
  }

  // Loads files of `extension` (".wav") as assets of type T.
  template <class T>
  void Loader(const char* extension, std::function<Result<std::shared_ptr<T>>(const std::string& file)> load) {
    AddLoader(LoaderType{extension, std::type_index(typeid(T)),
                         [load = std::move(load)](const std::string& file) -> Result<std::shared_ptr<void>> {
                           Result<std::shared_ptr<T>> r = load(file);
                           if (!r) return r.TakeError();
                           return std::shared_ptr<void>(std::move(r.Value()));
                         }});
  }

  // An asset made in code, found by path before any file ("Meshes/Box"); made once per database.
  template <class T>
  void Builtin(std::string path, std::function<std::shared_ptr<T>()> create) {
    AddBuiltin(BuiltinAsset{std::move(path), std::type_index(typeid(T)),
                            [create = std::move(create)]() -> std::shared_ptr<void> { return create(); }});
  }

  const ComponentType* FindComponent(std::string_view typeName) const;
  const ComponentType* FindComponent(std::type_index type) const;
  const DataType* FindData(std::string_view typeName) const;
  const DataType* FindData(std::type_index type) const;
  const LoaderType* FindLoader(std::string_view extension) const;
  // Loaders producing `type`, in registration order.
  std::vector<const LoaderType*> LoadersFor(std::type_index type) const;
  const BuiltinAsset* FindBuiltin(std::string_view path) const;

  std::vector<std::string> ComponentNames() const;
  std::vector<std::string> DataNames() const;

 private:
  // Registering a name again replaces the earlier entry (start-up code may run more than once).
  void AddComponent(ComponentType type);
  void AddData(DataType type);
  void AddLoader(LoaderType loader);
  void AddBuiltin(BuiltinAsset asset);

  std::vector<ComponentType> _components;
  std::vector<DataType> _data;
  std::vector<LoaderType> _loaders;
  std::vector<BuiltinAsset> _builtins;
};

}  // namespace engine
