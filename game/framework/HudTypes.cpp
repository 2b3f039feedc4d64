// Registers the in-game HUD, the match's bar and the play's feedback by the names scenes use.
#include "game/framework/HudTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/framework/BattleHud.h"
#include "game/framework/PlayFeedback.h"
#include "game/framework/UIController.h"

void RegisterHudTypes(engine::TypeRegistry& registry) {
  registry.Component<UIController>("UIController");
  registry.Component<BattleHud>("BattleHud");
  RegisterFeedbackTypes(registry);
}
