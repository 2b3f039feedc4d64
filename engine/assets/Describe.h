// Field descriptions of components and data records, and reading/writing them as JSON. A type
// lists its editor-set fields once, in a static function beside its class:
//   template <class D> static void Describe(D& d) {      // D is engine::Describer<BoxCollider>
//     d.Field("size", &BoxCollider::_size);
//     d.Field("isTrigger", &BoxCollider::_isTrigger);
//   }
// (public, or private with `friend struct engine::DescribeAccess;`). Field types: bool, int, float,
// double, std::string, glm::vec2/vec3/vec4 (engine::Color), glm::quat (Euler degrees [x, y, z]),
// enumerations with EnumTraits (by name), std::vector of these, nested records with Describe,
// Ref<T> to an object of the same document ({"ref": "Path/To/Object"}) and std::shared_ptr<T> to an
// asset by path (null for none). Reading never throws: a missing member keeps its default; a wrong
// type, an unknown enumeration name or an unknown member is an Error naming file, place and member.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/EnumTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Euler.h"

namespace engine {

using Json = nlohmann::json;

// The registered name of a type ("BoxCollider", "GeneralData"), else its compiler name.
std::string TypeNameOf(std::type_index type);
// "Root/Child/Leaf": names from the object's scene root down to it.
std::string ObjectPathOf(const GameObject& object);
// The path an asset was loaded from by the running engine's asset database ("" if unknown).
std::string AssetPathOf(const void* asset);
// "a string \"abc\"", "a number 3", "an object", ... for error messages.
std::string DescribeJson(const Json& value);

// Where a value is being read (file, object, component, member) and how references and assets
// are resolved. Builders of documents collect the references and set them once the tree exists.
class ReadContext {
 public:
  ReadContext() = default;
  explicit ReadContext(std::string file) : _file(std::move(file)) {}

  const std::string& File() const { return _file; }
  void SetFile(std::string file) { _file = std::move(file); }

  // "object 'Root/Ground', component BoxCollider, member 'size[2]'".
  std::string Where() const;
  // "<file>: <where>: <message>".
  Error Fail(std::string_view message) const;
  // "... expected <what>, got <value>".
  Error Expected(std::string_view what, const Json& got) const;

  // Scoped places: a segment of the location ("object 'A/B'", "component Field") or a member.
  class Scope {
   public:
    Scope(ReadContext& context, bool member) : _context(&context), _member(member) {}
    Scope(Scope&& other) noexcept : _context(other._context), _member(other._member) { other._context = nullptr; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (_context) _context->Leave(_member);
    }

   private:
    ReadContext* _context;
    bool _member;
  };
  [[nodiscard]] Scope Enter(std::string segment);
  [[nodiscard]] Scope EnterMember(std::string_view name);
  [[nodiscard]] Scope EnterIndex(size_t index);

  // References to objects of the same document: recorded now, set by the builder later.
  struct PendingRef {
    std::string path;   // object path from the document root
    std::string where;  // location of the member, for errors
    std::type_index type;
    // Points the reference at `object` (false: the object has nothing of that type): `set` is
    // the one plain function of the reference's type, `target` the Ref<T> it sets.
    void* target;
    bool (*set)(void* target, GameObject& object);
    bool Set(GameObject& object) const { return set(target, object); }
  };
  void AllowRefs(bool allow) { _allowRefs = allow; }
  bool AllowsRefs() const { return _allowRefs; }
  void AddPendingRef(PendingRef ref) { _refs.push_back(std::move(ref)); }
  std::vector<PendingRef>& PendingRefs() { return _refs; }

  // Assets by path; by default through the running engine's asset database.
  using AssetResolver = std::function<Result<std::shared_ptr<void>>(std::string_view path, std::type_index type)>;
  void SetAssetResolver(AssetResolver resolver) { _assets = std::move(resolver); }
  Result<std::shared_ptr<void>> LoadAsset(std::string_view path, std::type_index type) const;

 private:
  void Leave(bool member);

  std::string _file;
  std::vector<std::string> _segments;
  std::vector<size_t> _memberMarks;  // length of _member before each EnterMember/EnterIndex
  std::string _member;
  bool _allowRefs = false;
  std::vector<PendingRef> _refs;
  AssetResolver _assets;
};

// Reading and writing one value of a supported field type. Specialised below per kind of type.
template <class M, class = void>
struct FieldCodec;

template <class M>
concept SupportedField = requires(M& m, const M& cm, const Json& j, ReadContext& c) {
  { FieldCodec<M>::Read(m, j, c) } -> std::same_as<Status>;
  { FieldCodec<M>::Write(cm) } -> std::same_as<Json>;
};

// The values a described number may take, where a value outside cannot mean anything (a negative
// duration, a speed of 1e30): checked where the value is read, the error naming member and value.
// Applies to each element of a list and each component of a vector.
struct ValueRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool minExcluded = false;  // (min, ... rather than [min, ...
  const char* unit = "";     // "seconds", "metres": for the message
};

// Points `ref` at `object` itself, its transform or its first T; false when it has no T.
template <class T>
bool SetRefTo(Ref<T>& ref, GameObject& object) {
  if constexpr (std::is_same_v<T, GameObject>) {
    ref = &object;
  } else if constexpr (std::is_same_v<T, Transform>) {
    ref = &object.GetTransform();
  } else {
    T* component = object.GetComponent<T>();
    if (!component) return false;
    ref = component;
  }
  return true;
}

// A field's reader, writer, copier or binder: a small lambda (a member pointer, a range) kept in
// place with one plain function to call it. Every described field of every type has four of
// these; as std::function each brought its own virtual table and type name, a large part of the
// browser download.
template <class Signature>
class FieldFn;
template <class R, class... A>
class FieldFn<R(A...)> {
 public:
  FieldFn() = default;
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, FieldFn> && std::is_invocable_r_v<R, const F&, A...>)
  FieldFn(F f) {  // NOLINT: implicit, as std::function is
    static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kBytes && alignof(F) <= alignof(std::max_align_t),
                  "a field function keeps only small, trivially copyable lambdas");
    ::new (static_cast<void*>(_storage)) F(f);
    _call = [](const void* storage, A... args) -> R {
      return (*static_cast<const F*>(storage))(std::forward<A>(args)...);
    };
  }
  R operator()(A... args) const { return _call(_storage, std::forward<A>(args)...); }
  explicit operator bool() const { return _call != nullptr; }

 private:
  static constexpr size_t kBytes = 64;
  alignas(std::max_align_t) unsigned char _storage[kBytes] = {};
  R (*_call)(const void*, A...) = nullptr;
};

template <class T>
struct FieldInfo {
  const char* name;
  FieldFn<Status(T&, const Json&, ReadContext&)> read;
  FieldFn<Json(const T&)> write;
  std::optional<ValueRange> range;  // when the field declared one
  // Copies the field's value from another record (compiled templates copy from a prototype).
  FieldFn<void(T&, const T&)> copy;
  // For Ref<X> fields (element ignored) and std::vector<Ref<X>> fields (element `index`): sets the
  // reference to `object`; false when it has no X or the list is shorter. Empty for other fields.
  FieldFn<bool(T&, size_t index, GameObject& object)> bind;
};

// "12", "0.25", "1e+39": a value as the messages write it.
std::string NumberText(double value, int significantDigits = 9);
// "a number from 0 to 86400 (seconds)", "an integer above 0 and at most 1000".
std::string RangeText(const ValueRange& range, bool integer);

namespace detail {
template <class V>
Status CheckValue(const V& value, const ValueRange& range, ReadContext& c) {
  if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
    // Bounds compared in the field's own type: 0.02 read into a float is the float nearest 0.02.
    const double v = static_cast<double>(value);
    double lo = range.min, hi = range.max;
    if constexpr (std::is_floating_point_v<V>) {
      lo = static_cast<double>(static_cast<V>(lo));
      hi = static_cast<double>(static_cast<V>(hi));
    }
    const bool low = range.minExcluded ? !(v > lo) : !(v >= lo);
    if (low || !(v <= hi))
      return c.Fail("expected " + RangeText(range, std::is_integral_v<V>) + ", got " +
                    NumberText(v, std::is_same_v<V, float> ? 7 : 9));
    return {};
  } else if constexpr (requires { value.length(); value[0]; }) {  // glm vectors
    for (int i = 0; i < static_cast<int>(value.length()); ++i) {
      auto scope = c.EnterIndex(static_cast<size_t>(i));
      if (Status s = CheckValue(value[i], range, c); !s) return s;
    }
    return {};
  } else {  // lists
    for (size_t i = 0; i < value.size(); ++i) {
      auto scope = c.EnterIndex(i);
      if (Status s = CheckValue(value[i], range, c); !s) return s;
    }
    return {};
  }
}
}  // namespace detail

template <class T, class M>
class FieldOptions {
 public:
  FieldOptions(FieldInfo<T>& info, M T::*member) : _info(info), _member(member) {}
  // The value lies in [min, max].
  FieldOptions& Range(double min, double max, const char* unit = "") { return Set({min, max, false, unit}); }
  // The value lies in (min, max]: above min (a length of time that must pass, a distance to walk).
  FieldOptions& Above(double min, double max, const char* unit = "") { return Set({min, max, true, unit}); }

 private:
  FieldOptions& Set(ValueRange range) {
    // Read into a copy, so a refused value never reaches the record.
    _info.read = [member = _member, range](T& record, const Json& json, ReadContext& context) -> Status {
      M value = record.*member;
      if (Status s = FieldCodec<M>::Read(value, json, context); !s) return s;
      if (Status s = detail::CheckValue(value, range, context); !s) return s;
      record.*member = std::move(value);
      return {};
    };
    _info.range = range;
    return *this;
  }
  FieldInfo<T>& _info;
  M T::*_member;
};

namespace detail {
template <class M>
struct RefTraits : std::false_type {};
template <class X>
struct RefTraits<Ref<X>> : std::true_type {
  static bool Bind(Ref<X>& ref, size_t, GameObject& object) { return SetRefTo(ref, object); }
};
template <class X>
struct RefTraits<std::vector<Ref<X>>> : std::true_type {
  static bool Bind(std::vector<Ref<X>>& list, size_t index, GameObject& object) {
    return index < list.size() && SetRefTo(list[index], object);
  }
};
}  // namespace detail

template <class T>
class Describer {
 public:
  template <class M>
  FieldOptions<T, M> Field(const char* name, M T::*member) {
    static_assert(SupportedField<M>, "this field type cannot be described (see engine/assets/Describe.h)");
    FieldInfo<T> info{name,
                      [member](T& record, const Json& json, ReadContext& context) {
                        return FieldCodec<M>::Read(record.*member, json, context);
                      },
                      [member](const T& record) { return FieldCodec<M>::Write(record.*member); },
                      std::nullopt,
                      [member](T& record, const T& from) { record.*member = from.*member; },
                      {}};
    if constexpr (detail::RefTraits<M>::value)
      info.bind = [member](T& record, size_t index, GameObject& object) {
        return detail::RefTraits<M>::Bind(record.*member, index, object);
      };
    _fields.push_back(std::move(info));
    return FieldOptions<T, M>(_fields.back(), member);
  }
  // A field declared in a base class (`&Collider::_center` inside BoxCollider::Describe).
  template <class M, class B>
    requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T>)
  FieldOptions<T, M> Field(const char* name, M B::*member) {
    return Field(name, static_cast<M T::*>(member));
  }

  const std::vector<FieldInfo<T>>& Fields() const { return _fields; }
  std::vector<FieldInfo<T>> TakeFields() { return std::move(_fields); }

 private:
  std::vector<FieldInfo<T>> _fields;
};

// Calls T::Describe; befriend it to keep Describe private.
struct DescribeAccess {
  template <class T, class D>
  static auto Call(D& d) -> decltype(T::Describe(d)) {
    return T::Describe(d);
  }
};

template <class T>
concept Described = std::is_class_v<T> && requires(Describer<T>& d) { DescribeAccess::Call<T>(d); };

// The fields of T, described once (empty for a type without Describe).
template <class T>
const std::vector<FieldInfo<T>>& FieldsOf() {
  static const std::vector<FieldInfo<T>> fields = [] {
    Describer<T> d;
    if constexpr (Described<T>) DescribeAccess::Call<T>(d);
    return d.TakeFields();
  }();
  return fields;
}

// The described fields of one record type seen without the type: what reading and writing a
// whole record needs, so that the loop over a document's members (lookup by name, messages,
// locations) exists once instead of once per described type.
namespace detail {
struct RecordFields {
  size_t (*count)();
  const char* (*name)(size_t field);
  Status (*read)(void* record, size_t field, const Json& value, ReadContext& context);
  Json (*write)(const void* record, size_t field);
};
template <class T>
const RecordFields& RecordFieldsOf() {
  static constexpr RecordFields fields{
      [] { return FieldsOf<T>().size(); },
      [](size_t field) { return FieldsOf<T>()[field].name; },
      [](void* record, size_t field, const Json& value, ReadContext& context) {
        return FieldsOf<T>()[field].read(*static_cast<T*>(record), value, context);
      },
      [](const void* record, size_t field) { return FieldsOf<T>()[field].write(*static_cast<const T*>(record)); }};
  return fields;
}
// The index of the field named `name`, -1 for none.
int FieldIndex(const RecordFields& fields, std::string_view name);
// "a, b, c" ("none" without fields).
std::string FieldNames(const RecordFields& fields);
Status ReadMembers(void* record, const RecordFields& fields, const Json& object, ReadContext& context,
                   std::initializer_list<std::string_view> ignored);
Json WriteMembers(const void* record, const RecordFields& fields);
}  // namespace detail

template <class T>
const FieldInfo<T>* FindField(std::string_view name) {
  const int i = detail::FieldIndex(detail::RecordFieldsOf<T>(), name);
  return i < 0 ? nullptr : &FieldsOf<T>()[static_cast<size_t>(i)];
}

template <class T>
std::string FieldNameList() {
  return detail::FieldNames(detail::RecordFieldsOf<T>());
}

// Rules over a whole record, after its members are read (a table that must have rows):
//   static std::string Validate(const T& record);   // "" when sound, else what is wrong
// naming the member ("member 'Datas': the level table has no rows"); the error adds file and place.
template <class T>
Status ValidateRecord(const T& record, ReadContext& context) {
  if constexpr (requires { { T::Validate(record) } -> std::convertible_to<std::string>; }) {
    const std::string problem = T::Validate(record);
    if (!problem.empty()) return context.Fail(problem);
  }
  return {};
}

// Reads the members of `object` into `record`. Members named in `ignored` belong to the caller
// ("type", "$type"); any other member without a field is an error (a misspelt name).
template <class T>
Status ReadRecord(T& record, const Json& object, ReadContext& context,
                  std::initializer_list<std::string_view> ignored = {}) {
  if (Status s = detail::ReadMembers(&record, detail::RecordFieldsOf<T>(), object, context, ignored); !s) return s;
  return ValidateRecord(record, context);
}

// Every described field of `record` as a JSON object (tools, tests, saving).
template <class T>
Json WriteRecord(const T& record) {
  return detail::WriteMembers(&record, detail::RecordFieldsOf<T>());
}

// Sets one field from text, as a command line gives it ("PlayTime", "60"): the text is read as
// JSON when it parses as JSON and fits the field, else as a string. `label` names the source.
template <class T>
Status SetFieldFromText(T& record, std::string_view field, std::string_view text,
                        std::string label = "command line") {
  ReadContext context(std::move(label));
  const FieldInfo<T>* info = FindField<T>(field);
  if (!info)
    return context.Fail("unknown member '" + std::string(field) + "' (known members: " + FieldNameList<T>() + ")");
  T changed = record;
  {
    auto scope = context.EnterMember(field);
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    Status read = parsed.is_discarded() ? info->read(changed, Json(std::string(text)), context)
                                        : info->read(changed, parsed, context);
    if (!read && !parsed.is_discarded() && !parsed.is_string())
      if (Status asText = info->read(changed, Json(std::string(text)), context); asText) read = asText;
    if (!read) return read;
  }
  if (Status s = ValidateRecord(changed, context); !s) return s;
  record = std::move(changed);
  return {};
}

// ---- codecs -------------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
  static Status Read(bool& v, const Json& j, ReadContext& c) {
    if (!j.is_boolean()) return c.Expected("true or false", j);
    v = j.get<bool>();
    return {};
  }
  static Json Write(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> {
  static Status Read(int& v, const Json& j, ReadContext& c) {
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return c.Expected("an integer in range", j);
      v = static_cast<int>(u);
      return {};
    }
    if (j.is_number_integer()) {
      auto i = j.get<int64_t>();
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return c.Expected("an integer in range", j);
      v = static_cast<int>(i);
      return {};
    }
    if (j.is_number_float()) {
      double d = j.get<double>();
      if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
        v = static_cast<int>(d);
        return {};
      }
    }
    return c.Expected("an integer", j);
  }
  static Json Write(const int& v) { return v; }
};

namespace detail {
// Finite and within the range of F: 1e39 read into a float would silently become infinity.
template <class F>
bool FitsFloat(double d) {
  return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<F>::max());
}
template <class F>
Error NotFinite(double d, ReadContext& c) {
  return c.Fail(std::string("expected a finite number") +
                (std::is_same_v<F, float> ? " within the range of a float (about -3.4e38 to 3.4e38)" : "") +
                ", got " + NumberText(d, 7));
}
}  // namespace detail

template <class F>
  requires std::is_floating_point_v<F>
struct FieldCodec<F> {
  static Status Read(F& v, const Json& j, ReadContext& c) {
    if (!j.is_number()) return c.Expected("a number", j);
    const double d = j.get<double>();
    if (!detail::FitsFloat<F>(d)) return detail::NotFinite<F>(d, c);
    v = static_cast<F>(d);
    return {};
  }
  static Json Write(const F& v) { return static_cast<double>(v); }
};

template <>
struct FieldCodec<std::string> {
  static Status Read(std::string& v, const Json& j, ReadContext& c) {
    if (!j.is_string()) return c.Expected("a string", j);
    v = j.get<std::string>();
    return {};
  }
  static Json Write(const std::string& v) { return v; }
};

namespace detail {
template <int N>
Status ReadFloats(float* out, const Json& j, ReadContext& c) {
  static const std::string what = "an array of " + std::to_string(N) + " numbers";
  if (!j.is_array() || j.size() != static_cast<size_t>(N)) return c.Expected(what, j);
  float tmp[N];
  for (int i = 0; i < N; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) return c.Expected(what, j);
    const double d = j[static_cast<size_t>(i)].template get<double>();
    if (!FitsFloat<float>(d)) {
      auto scope = c.EnterIndex(static_cast<size_t>(i));
      return NotFinite<float>(d, c);
    }
    tmp[i] = static_cast<float>(d);
  }
  for (int i = 0; i < N; ++i) out[i] = tmp[i];
  return {};
}
template <int N>
Json WriteFloats(const float* in) {
  Json out = Json::array();
  for (int i = 0; i < N; ++i) out.push_back(static_cast<double>(in[i]));
  return out;
}
}  // namespace detail

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static Status Read(V& v, const Json& j, ReadContext& c) { return detail::ReadFloats<N>(&v[0], j, c); }
  static Json Write(const V& v) { return detail::WriteFloats<N>(&v[0]); }
};

// Rotations are written as Euler angles in degrees [x, y, z] (applied Z, then X, then Y).
template <>
struct FieldCodec<glm::quat> {
  static Status Read(glm::quat& v, const Json& j, ReadContext& c) {
    glm::vec3 e;
    if (!j.is_array() || j.size() != 3) return c.Expected("Euler angles in degrees [x, y, z]", j);
    if (Status s = detail::ReadFloats<3>(&e[0], j, c); !s) return s;
    v = EulerToQuat(e);
    return {};
  }
  static Json Write(const glm::quat& v) {
    glm::vec3 e = QuatToEuler(v);
    return detail::WriteFloats<3>(&e[0]);
  }
};

template <NamedEnum E>
struct FieldCodec<E> {
  static Status Read(E& v, const Json& j, ReadContext& c) {
    if (!j.is_string()) return c.Expected("one of: " + EnumNameList<E>(), j);
    const std::string& name = j.get_ref<const std::string&>();
    Result<E> r = EnumFromString<E>(name);
    if (!r) return c.Fail("unknown name '" + name + "', expected one of: " + EnumNameList<E>());
    v = r.Value();
    return {};
  }
  static Json Write(const E& v) {
    std::string_view name = EnumToString(v);
    if (name.empty()) return static_cast<int64_t>(v);
    return std::string(name);
  }
};

template <class X>
struct FieldCodec<std::vector<X>, std::enable_if_t<SupportedField<X>>> {
  static Status Read(std::vector<X>& v, const Json& j, ReadContext& c) {
    if (!j.is_array()) return c.Expected("an array", j);
    // Sized first and read in place, so that references recorded for elements stay valid.
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      auto scope = c.EnterIndex(i);
      if constexpr (std::is_same_v<X, bool>) {
        bool b = false;
        if (Status s = FieldCodec<bool>::Read(b, j[i], c); !s) return s;
        v[i] = b;
      } else {
        if (Status s = FieldCodec<X>::Read(v[i], j[i], c); !s) return s;
      }
    }
    return {};
  }
  static Json Write(const std::vector<X>& v) {
    Json out = Json::array();
    for (size_t i = 0; i < v.size(); ++i) {
      if constexpr (std::is_same_v<X, bool>) {
        out.push_back(static_cast<bool>(v[i]));
      } else {
        out.push_back(FieldCodec<X>::Write(v[i]));
      }
    }
    return out;
  }
};

// Reference to an object of the same document: {"ref": "Path/To/Object"} or null. T is GameObject,
// Transform or a component type found on that object.
template <class T>
struct FieldCodec<Ref<T>> {
  static Status Read(Ref<T>& v, const Json& j, ReadContext& c) {
    if (j.is_null()) {
      v.Reset();
      return {};
    }
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string())
      return c.Expected("{\"ref\": \"Path/To/Object\"} or null", j);
    if (!c.AllowsRefs()) return c.Fail("object references are only allowed inside a template or scene");
    c.AddPendingRef(ReadContext::PendingRef{
        j["ref"].get<std::string>(), c.Where(), std::type_index(typeid(T)), &v,
        [](void* target, GameObject& object) { return SetRefTo(*static_cast<Ref<T>*>(target), object); }});
    return {};
  }
  static Json Write(const Ref<T>& v) {
    T* t = v.Get();
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return Json{{"ref", ObjectPathOf(*t)}};
    } else {
      return Json{{"ref", ObjectPathOf(t->GetGameObject())}};
    }
  }
};

// Asset by path ("Materials/Field/Normal"), loaded typed; null for none.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static Status Read(std::shared_ptr<T>& v, const Json& j, ReadContext& c) {
    if (j.is_null()) {
      v.reset();
      return {};
    }
    if (!j.is_string()) return c.Expected("an asset path or null", j);
    Result<std::shared_ptr<void>> asset = c.LoadAsset(j.get_ref<const std::string&>(), std::type_index(typeid(T)));
    if (!asset) return c.Fail(asset.ErrorMessage());
    v = std::static_pointer_cast<T>(asset.Value());
    return {};
  }
  static Json Write(const std::shared_ptr<T>& v) {
    if (!v) return nullptr;
    std::string path = AssetPathOf(v.get());
    if (path.empty()) return nullptr;
    return path;
  }
};

// Nested record with its own Describe.
template <class R>
struct FieldCodec<R, std::enable_if_t<Described<R> && !std::is_base_of_v<Component, R>>> {
  static Status Read(R& v, const Json& j, ReadContext& c) { return ReadRecord(v, j, c); }
  static Json Write(const R& v) { return WriteRecord(v); }
};

}  // namespace engine
