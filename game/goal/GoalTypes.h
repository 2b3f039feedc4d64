// Registers the goal scene's components by name, and installs the goal state into the characters
// made from then on, so the goal scene can be loaded from its file.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterGoalTypes(engine::TypeRegistry& registry);
