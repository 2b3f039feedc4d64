// Animator: an animation state machine without clip data. Each layer holds named states and plays
// one of them at a time, with a weight for blending over the layers below; the renderer poses the
// body procedurally from the current states and their normalised times. Playing the state that is
// already playing lets it continue; bool/float parameters and triggers are kept by name, and an
// authored trigger transition plays its state on the next update after the trigger is set. The
// layers and transitions come from an AnimatorController asset ("controller": "Animators/Chara")
// or are written into the animator itself ("layers", "triggerTransitions"), not both.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // Plays `state` on `layer` (-1: the first layer that holds it). Without `normalizedTime` a state
  // that is already current on that layer continues; with it the state (re)starts at that time.
  // False, and nothing changes, when no such state exists on the layer.
  bool Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  // Switches to `state` and blends from the previous one over `duration` seconds (continues when
  // it is already current).
  bool CrossFade(std::string_view state, float duration, int layer = -1);

  bool HasState(std::string_view state) const { return FindLayerOf(state) >= 0; }
  int FindLayerOf(std::string_view state) const;  // -1 when no layer holds it
  // Current state of a layer ("" for none or a layer that does not exist).
  const std::string& CurrentState(int layer = 0) const;
  // True when `state` is the current state of the layer that holds it.
  bool IsPlaying(std::string_view state) const;
  // Seconds since the current state (re)started, and the same in plays of the state.
  float StateTime(int layer = 0) const;
  float NormalizedTime(int layer = 0) const;
  // The state a cross-fade comes from ("" when none) and its progress 0..1 (1: no fade running).
  const std::string& PreviousState(int layer = 0) const;
  float FadeProgress(int layer = 0) const;

  int LayerCount() const { return static_cast<int>(_layers.size()); }
  int GetLayerIndex(std::string_view name) const;  // -1 when none
  float GetLayerWeight(int layer) const;           // 0 for a layer that does not exist
  void SetLayerWeight(int layer, float weight);    // clamped to [0, 1]

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  bool ApplyRootMotion() const { return _applyRootMotion; }
  void SetApplyRootMotion(bool on) { _applyRootMotion = on; }

  // Parameters by name; reading one never set gives false / 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // A trigger stays set until a transition uses it or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // For animators built in code: replaces the layers and puts every layer on its entry state.
  void SetLayers(std::vector<AnimatorLayerDesc> layers);
  void SetTriggerTransitions(std::vector<AnimatorTriggerTransition> transitions) {
    _transitions = std::move(transitions);
  }
  // Takes the controller's layers and transitions and puts every layer on its entry state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }

  void Awake() override;
  // Trigger transitions, then every layer's time moves on by the frame's game time times Speed.
  void Update() override;

  // A document gives a controller or its own layers, not both.
  static std::string Validate(const Animator& animator);

  template <class D>
  static void Describe(D& d) {
    d.Field("controller", &Animator::_controller);
    d.Field("layers", &Animator::_layerDescs);
    d.Field("triggerTransitions", &Animator::_transitions);
    d.Field("speed", &Animator::_speed);
    d.Field("applyRootMotion", &Animator::_applyRootMotion);
  }

 private:
  struct LayerState {
    std::string current;
    std::string previous;
    double time = 0;
    double fadeDuration = 0;
    double fadeElapsed = 0;
    float weight = 1.0f;
  };
  void ResetLayers();
  void EnsureLayers();  // takes a controller given in the document, resets layers built before
  bool LayerHolds(int layer, std::string_view state) const;
  int ResolveLayer(std::string_view state, int layer) const;
  const LayerState* LayerAt(int layer) const;

  std::shared_ptr<AnimatorController> _controller;
  bool _controllerTaken = false;
  std::vector<AnimatorLayerDesc> _layerDescs;
  std::vector<AnimatorTriggerTransition> _transitions;
  float _speed = 1.0f;
  bool _applyRootMotion = false;

  std::vector<LayerState> _layers;
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, bool, std::less<>> _triggers;
};

}  // namespace engine
