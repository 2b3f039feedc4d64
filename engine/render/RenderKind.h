// RenderKind: the kinds of components frame building reads, one list each in the RenderRegistry.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

enum class RenderKind : uint8_t { Mesh, Shadow, Line, Trail, Particles, Label, Light, Settings };
inline constexpr size_t kRenderKindCount = 8;

}  // namespace engine
