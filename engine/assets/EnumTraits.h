// Names of enumeration values for documents and command lines. An enumeration becomes readable from
// JSON (and printable) by specialising EnumTraits with a table of {value, "Name"} pairs:
//   template <> struct engine::EnumTraits<FieldName> {
//     static constexpr engine::EnumName<FieldName> names[] = {{FieldName::Normal_20x15, "Normal_20x15"}};
//   };
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Result.h"

namespace engine {

template <class E>
struct EnumName {
  E value;
  const char* name;
};

// Specialised per enumeration; the primary template is left undefined on purpose.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::names[0].name;
  std::size(EnumTraits<E>::names);
};

// The name of `value`, or "" when the table has none for it.
template <NamedEnum E>
constexpr std::string_view EnumToString(E value) {
  for (const auto& entry : EnumTraits<E>::names)
    if (entry.value == value) return entry.name;
  return {};
}

// "A, B, C": the allowed names in table order (for error messages).
template <NamedEnum E>
std::string EnumNameList() {
  std::string out;
  for (const auto& entry : EnumTraits<E>::names) {
    if (!out.empty()) out += ", ";
    out += entry.name;
  }
  return out;
}

// The value named `name` (exact, case-sensitive); the error lists the allowed names.
template <NamedEnum E>
Result<E> EnumFromString(std::string_view name) {
  for (const auto& entry : EnumTraits<E>::names)
    if (name == entry.name) return entry.value;
  return MakeError("unknown name '" + std::string(name) + "', expected one of: " + EnumNameList<E>());
}

}  // namespace engine
