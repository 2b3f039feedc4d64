// Registers the road components by name, so scenes can hold roads, drawers and the sample walker.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRoadTypes(engine::TypeRegistry& registry);
