// The rules an animator controller asset keeps; see AnimatorController.h.
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Checks the layers first and then the transitions, and returns a message for the first rule
// broken, with the index of the entry at fault. The transitions come second because they are
// checked against the states the layers hold.
std::string AnimatorController::Validate(const AnimatorController& controller) {
  if (controller.layers.empty()) return "member 'layers': the controller has no layers";
  for (size_t i = 0; i < controller.layers.size(); ++i) {
    const AnimatorLayerDesc& layer = controller.layers[i];
    const std::string at = "member 'layers[" + std::to_string(i) + "]'";
    if (layer.name.empty()) return at + ": the layer has no name";
    if (layer.states.empty()) return at + " ('" + layer.name + "'): the layer has no states";
    for (size_t s = 0; s < layer.states.size(); ++s) {
      if (layer.states[s].empty()) return at + " ('" + layer.name + "'): state " + std::to_string(s) + " has no name";
      // Searches only the states before this one: for Idle, Run, Idle the third entry finds the
      // first and is refused.
      if (std::find(layer.states.begin(), layer.states.begin() + static_cast<long>(s), layer.states[s]) !=
          layer.states.begin() + static_cast<long>(s))
        return at + " ('" + layer.name + "'): state '" + layer.states[s] + "' is named twice";
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(layer.weight >= 0.0f && layer.weight <= 1.0f))
      return at + " ('" + layer.name + "'): weight " + std::to_string(layer.weight) + " is outside 0..1";
    if (!(layer.stateLength > 0.0f) || !std::isfinite(layer.stateLength))
      return at + " ('" + layer.name + "'): stateLength must be above 0 seconds";
  }
  for (size_t i = 0; i < controller.triggerTransitions.size(); ++i) {
    const AnimatorTriggerTransition& t = controller.triggerTransitions[i];
    const std::string at = "member 'triggerTransitions[" + std::to_string(i) + "]'";
    if (t.trigger.empty()) return at + ": the transition has no trigger";
    // The state may be on any layer, since Update plays it without naming one.
    const bool held = std::any_of(controller.layers.begin(), controller.layers.end(), [&](const AnimatorLayerDesc& l) {
      return std::find(l.states.begin(), l.states.end(), t.state) != l.states.end();
    });
    if (!held) return at + " ('" + t.trigger + "'): no layer holds the state '" + t.state + "'";
  }
  return {};
}

}  // namespace engine
