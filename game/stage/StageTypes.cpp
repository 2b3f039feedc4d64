// Every stage component by the name templates use.
#include "game/stage/StageTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/stage/BaseAfterGimmick.h"
#include "game/stage/BaseGimmick.h"
#include "game/stage/BattleEnemy.h"
#include "game/stage/BattleField.h"
#include "game/stage/BlockReadability.h"
#include "game/stage/BridgeGimmick.h"
#include "game/stage/Field.h"
#include "game/stage/FieldBlock.h"
#include "game/stage/FieldBlockContainer.h"
#include "game/stage/NormalGoal.h"
#include "game/stage/SnowBridgeGimmick.h"
#include "game/stage/StageManager.h"

// Registers the stage's component classes with the engine's type registry, each under a string
// equal to its class name. Templates refer to components by these strings, so changing one breaks
// the templates that use it, and a new stage component needs a line here before a template can
// name it. StageObject has no entry, as it serves only as a base for the pieces.
void RegisterStageTypes(engine::TypeRegistry& registry) {
  registry.Component<StageManager>("StageManager");
  registry.Component<Field>("Field");
  registry.Component<NormalGoal>("NormalGoal");
  registry.Component<FieldBlockContainer>("FieldBlockContainer");
  registry.Component<FieldBlock>("FieldBlock");
  registry.Component<BlockReadability>("BlockReadability");
  registry.Component<BaseGimmick>("BaseGimmick");
  registry.Component<BridgeGimmick>("BridgeGimmick");
  registry.Component<SnowBridgeGimmick>("SnowBridgeGimmick");
  registry.Component<BaseAfterGimmick>("BaseAfterGimmick");
  registry.Component<BattleField>("BattleField");
  registry.Component<BattleEnemy>("BattleEnemy");
}
