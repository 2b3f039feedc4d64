// Built-in procedural meshes addressed like assets: "Meshes/Box" (unit cube), "Meshes/Sphere"
// (diameter 1), "Meshes/Cylinder" and "Meshes/Capsule" (height 2, radius 0.5, along +Y),
// "Meshes/Quad" (1 x 1 in the XY plane, facing -Z) and "Meshes/Plane" (10 x 10 in the XZ plane,
// facing +Y). All centred on the origin, clockwise front faces (left-handed), one sub-mesh.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// The shared mesh for a built-in path, or nullptr when the path names none. The meshes are made
// once and shared; copy one before editing it.
std::shared_ptr<Mesh> FindBuiltinMesh(std::string_view path);
bool IsBuiltinMeshPath(std::string_view path);

}  // namespace engine
