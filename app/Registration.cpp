/*
 * Fills a type registry by passing it to the register function of each engine module and then of
 * each game module.
 */
#include "app/Registration.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/path/PathTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/framework/VeskAudioManager.h"
#include "game/road/RoadTypes.h"
#include "game/stage/StageTypes.h"

namespace app {

// The registry belongs to the caller and is only filled here. A module with a register function of
// its own needs a call in this list, or its types will be missing from a registry filled this way.
void RegisterEverything(engine::TypeRegistry& registry) {
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterRenderTypes(registry);
  engine::RegisterUiTypes(registry);
  engine::RegisterInputTypes(registry);
  engine::RegisterAudioTypes(registry);
  engine::RegisterCameraTypes(registry);
  engine::RegisterPathTypes(registry);
  RegisterGameCoreTypes(registry);
  RegisterStageTypes(registry);
  RegisterAudioManagerTypes(registry);
  RegisterRoadTypes(registry);
}

}  // namespace app
