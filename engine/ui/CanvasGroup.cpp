// Combining nested UI groups.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

// Climbs from the object to the root, folding groups into a neutral State: 0.5 under 0.5 gives
// alpha 0.25.
CanvasGroup::State CanvasGroup::Combined(const GameObject& object) {
  State s;
  for (const GameObject* g = &object; g; g = g->Parent())
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      // Skips this group alone; the climb continues.
      if (!group->Enabled()) continue;
      s.alpha *= group->_alpha;
      s.interactable = s.interactable && group->_interactable;
      s.blocksRaycasts = s.blocksRaycasts && group->_blocksRaycasts;
    }
  return s;
}

}  // namespace engine
