/*
 * Hands one registry to the registration function of each engine module and then of each game
 * module, so that a single call makes all their types known by name. It keeps no state of its own;
 * everything ends up in the caller's registry.
 */
#include "game/AllTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/path/PathTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/camera/CameraController.h"
#include "game/core/CharaTypes.h"
#include "game/core/CharaVM.h"
#include "game/core/InGameSceneVM.h"
#include "game/framework/HudTypes.h"
#include "game/framework/VeskAudioManager.h"
#include "game/framework/VeskGameManager.h"
#include "game/framework/VeskPopupManager.h"
#include "game/goal/GoalTypes.h"
#include "game/input/CRInputManager.h"
#include "game/road/RoadTypes.h"
#include "game/stage/StageTypes.h"

// A module that gains a registration function needs a call here too, or programs that rely on this
// list will not know its types.
void RegisterAllTypes(engine::TypeRegistry& registry) {
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterRenderTypes(registry);
  engine::RegisterUiTypes(registry);
  engine::RegisterInputTypes(registry);
  engine::RegisterAudioTypes(registry);
  engine::RegisterCameraTypes(registry);
  engine::RegisterPathTypes(registry);
  engine::RegisterAnimationTypes(registry);
  // Adds data records as well as components, and the loader that turns .txt files into text
  // assets.
  RegisterGameCoreTypes(registry);
  RegisterCharaTypes(registry);
  RegisterCharaVMTypes(registry);
  RegisterInGameSceneTypes(registry);
  RegisterStageTypes(registry);
  RegisterAudioManagerTypes(registry);
  RegisterHudTypes(registry);
  RegisterPopupTypes(registry);
  RegisterGameManagerTypes(registry);
  RegisterInputManagerTypes(registry);
  RegisterCameraControllerTypes(registry);
  RegisterRoadTypes(registry);
  RegisterGoalTypes(registry);
}
