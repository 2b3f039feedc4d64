/*
 * Gives the type registry the camera components under fixed string names, which stay the same if a
 * C++ class is renamed.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
  registry.Component<Camera>("Camera");
  registry.Component<VirtualCamera>("VirtualCamera");
  registry.Component<CameraBrain>("CameraBrain");
}

}  // namespace engine
