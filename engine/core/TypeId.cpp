#include "engine/core/TypeId.h"

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_map>

namespace engine::detail {

TypeId TypeIdOf(const std::type_info& type) {
  // Objects made by type name (templates, documents) ask this once each, so the common answer is
  // kept by the address of the type's record: a few reads instead of hashing its name. The map by
  // type_index stays the authority (two records of one type, as shared libraries may have, get one
  // id through it).
  struct Cached {
    const std::type_info* type = nullptr;
    TypeId id = 0;
  };
  constexpr size_t kCacheSize = 256;  // a power of two, larger than the program's classes
  static Cached cache[kCacheSize];
  const size_t home = (reinterpret_cast<uintptr_t>(&type) >> 4) & (kCacheSize - 1);
  Cached& slot = cache[home];
  if (slot.type == &type) return slot.id;
  static std::unordered_map<std::type_index, TypeId> ids;
  auto [it, inserted] = ids.try_emplace(std::type_index(type), static_cast<TypeId>(ids.size() + 1));
  slot = {&type, it->second};
  return it->second;
}

}  // namespace engine::detail
