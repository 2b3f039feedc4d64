// AnimatorController: an animation state machine as a data asset, shared by every animator that
// names it ("controller": "Animators/Chara"): its layers of named states (the first state of a
// layer is its entry state) and the trigger transitions between them.
//   {"$type": "AnimatorController",
//    "layers": [{"name": "Base", "states": ["Idle", "Run"], "weight": 1, "stateLength": 1}],
//    "triggerTransitions": [{"trigger": "Jump", "state": "Run"}]}
// A controller that cannot work is refused when it loads, with the member that is wrong: no
// layers, a layer without a name or states, a state named twice in a layer, a weight outside
// 0..1, a state length not above 0, a transition without a trigger or to a state no layer holds.
#pragma once

#include <string>
#include <vector>

namespace engine {

// One layer as authored: its states (the first is the entry state), its weight and how long one
// play of a state lasts (normalised time 1).
struct AnimatorLayerDesc {
  std::string name;
  std::vector<std::string> states;
  float weight = 1.0f;
  float stateLength = 1.0f;  // seconds

  template <class D>
  static void Describe(D& d) {
    d.Field("name", &AnimatorLayerDesc::name);
    d.Field("states", &AnimatorLayerDesc::states);
    d.Field("weight", &AnimatorLayerDesc::weight);
    d.Field("stateLength", &AnimatorLayerDesc::stateLength);
  }
};

// "When `trigger` is set, play `state` from its start" (on the layer that holds the state).
struct AnimatorTriggerTransition {
  std::string trigger;
  std::string state;

  template <class D>
  static void Describe(D& d) {
    d.Field("trigger", &AnimatorTriggerTransition::trigger);
    d.Field("state", &AnimatorTriggerTransition::state);
  }
};

struct AnimatorController {
  std::vector<AnimatorLayerDesc> layers;
  std::vector<AnimatorTriggerTransition> triggerTransitions;

  template <class D>
  static void Describe(D& d) {
    d.Field("layers", &AnimatorController::layers);
    d.Field("triggerTransitions", &AnimatorController::triggerTransitions);
  }
  // "" when the controller can work, else what is wrong, naming the member.
  static std::string Validate(const AnimatorController& controller);
};

}  // namespace engine
