// Registration of the in-game HUD (UIController and its countdown label) with the type registry,
// so scenes can name it.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHudTypes(engine::TypeRegistry& registry);
