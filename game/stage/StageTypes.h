// Registration of the stage's component types, so templates and scenes can name them.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterStageTypes(engine::TypeRegistry& registry);
