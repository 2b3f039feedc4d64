// Registers the camera rig's components by name, so scenes can place cameras and virtual cameras.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterCameraTypes(TypeRegistry& registry);
}  // namespace engine
