// Registration of the character's presentation components (CharaView, SnowBallView,
// CharacterAnimator) with the type registry, so character templates can name them.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterCharaTypes(engine::TypeRegistry& registry);
