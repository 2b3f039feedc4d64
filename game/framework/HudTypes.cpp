// Registers the in-game HUD by the name scenes use.
#include "game/framework/HudTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/framework/UIController.h"

void RegisterHudTypes(engine::TypeRegistry& registry) { registry.Component<UIController>("UIController"); }
