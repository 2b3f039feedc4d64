// Registration of the goal scene's components, and the goal state's installation.
#include "game/goal/GoalTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/states/GoalState.h"
#include "game/goal/BonusMoney.h"
#include "game/goal/BonusResultPopup.h"
#include "game/goal/GoalSceneVM.h"
#include "game/goal/IceRoad.h"
#include "game/goal/IslandManager.h"
#include "game/goal/IslandView.h"
#include "game/goal/SuperGoalLight.h"
#include "game/goal/WaterEffectManager.h"

// Ties the component names to their classes in the registry, then installs the goal state for
// characters made later.
void RegisterGoalTypes(engine::TypeRegistry& registry) {
  registry.Component<GoalSceneVM>("GoalSceneVM");
  registry.Component<BonusResultPopup>("BonusResultPopup");
  registry.Component<IslandView>("IslandView");
  registry.Component<IslandManager>("IslandManager");
  registry.Component<WaterEffectManager>("WaterEffectManager");
  registry.Component<IceRoad>("IceRoad");
  registry.Component<SuperGoalLight>("SuperGoalLight");
  registry.Component<BonusMoney>("BonusMoney");
  // Has to run before the goal character is made: GoalSceneVM::Init looks the goal state up on the
  // character and logs an error when it is absent.
  GoalState::Install();
}
