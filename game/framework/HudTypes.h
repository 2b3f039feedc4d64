// Registration of the in-game HUD (UIController and its labels) and the play feedback with the
// type registry, so scenes can name them.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHudTypes(engine::TypeRegistry& registry);
