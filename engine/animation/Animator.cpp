// Animator: layers of named states advanced by game time; see Animator.h.
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Moves named states along on layers and answers queries about them. The authored descriptions and
// the running states are parallel vectors matched by index, so the calls that play, fade, weight
// or update first go through EnsureLayers, which takes over a controller and brings the sizes in
// line. The const queries skip that step and read the running states as they stand. This string
// gives queries that return a reference something lasting to refer to when the layer does not
// exist.
const std::string kNoState;
}

void Animator::Awake() {
  EnsureLayers();
}

void Animator::EnsureLayers() {
  // The flag limits the copy to once per controller. Without it each Update would copy again and
  // put the layers back on their entry states.
  if (_controller && !_controllerTaken) {
    _controllerTaken = true;
    _layerDescs = _controller->layers;
    _transitions = _controller->triggerTransitions;
    ResetLayers();
  }
  // Only the counts are compared. New descriptions of the same count would go unnoticed here,
  // which is why SetLayers resets by itself.
  if (_layers.size() != _layerDescs.size()) ResetLayers();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = std::move(controller);
  _controllerTaken = false;
  // Null drops the controller but leaves the layers and transitions copied from it in place, still
  // running.
  if (!_controller) return;
  EnsureLayers();
}

std::string Animator::Validate(const Animator& animator) {
  // Holds only before EnsureLayers has run: afterwards the copied lists sit beside the controller
  // and would look like a conflict.
  if (animator._controller && (!animator._layerDescs.empty() || !animator._transitions.empty()))
    return "member 'controller': the animator names a controller and has layers or trigger transitions of its "
           "own; give one or the other";
  return {};
}

void Animator::SetLayers(std::vector<AnimatorLayerDesc> layers) {
  _layerDescs = std::move(layers);
  ResetLayers();
}

void Animator::ResetLayers() {
  _layers.assign(_layerDescs.size(), LayerState{});
  for (size_t i = 0; i < _layerDescs.size(); ++i) {
    const AnimatorLayerDesc& desc = _layerDescs[i];
    if (!desc.states.empty()) _layers[i].current = desc.states.front();
    _layers[i].weight = std::clamp(desc.weight, 0.0f, 1.0f);
  }
}

bool Animator::LayerHolds(int layer, std::string_view state) const {
  if (layer < 0 || layer >= static_cast<int>(_layerDescs.size())) return false;
  const auto& states = _layerDescs[static_cast<size_t>(layer)].states;
  return std::find(states.begin(), states.end(), state) != states.end();
}

int Animator::FindLayerOf(std::string_view state) const {
  for (int i = 0; i < static_cast<int>(_layerDescs.size()); ++i)
    if (LayerHolds(i, state)) return i;
  return -1;
}

int Animator::ResolveLayer(std::string_view state, int layer) const {
  if (layer < 0) return FindLayerOf(state);
  // An explicit layer must hold the state itself; there is no fall back to another layer.
  return LayerHolds(layer, state) ? layer : -1;
}

const Animator::LayerState* Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return nullptr;
  return &_layers[static_cast<size_t>(layer)];
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  EnsureLayers();
  const int index = ResolveLayer(state, layer);
  if (index < 0) return false;
  LayerState& l = _layers[static_cast<size_t>(index)];
  if (l.current == state && !normalizedTime) return true;  // already playing: it continues
  const float length = _layerDescs[static_cast<size_t>(index)].stateLength;
  l.current = std::string(state);
  l.previous.clear();
  l.fadeDuration = 0;
  l.fadeElapsed = 0;
  // Turns plays into seconds: 0.5 with a stateLength of 2 starts at 1.0. A length of 0 or less
  // counts as one second, as in NormalizedTime, so the two stay inverse.
  l.time = normalizedTime ? static_cast<double>(*normalizedTime) * (length > 0 ? length : 1.0f) : 0.0;
  return true;
}

bool Animator::CrossFade(std::string_view state, float duration, int layer) {
  EnsureLayers();
  const int index = ResolveLayer(state, layer);
  if (index < 0) return false;
  LayerState& l = _layers[static_cast<size_t>(index)];
  if (l.current == state) return true;
  l.previous = l.current;
  l.current = std::string(state);
  l.time = 0;
  l.fadeDuration = std::max(0.0f, duration);
  l.fadeElapsed = 0;
  // Without a fade the previous state has to go now, since Update clears it only while
  // fadeDuration is above 0.
  if (l.fadeDuration <= 0) l.previous.clear();
  return true;
}

const std::string& Animator::CurrentState(int layer) const {
  const LayerState* l = LayerAt(layer);
  return l ? l->current : kNoState;
}

bool Animator::IsPlaying(std::string_view state) const {
  const int index = FindLayerOf(state);
  // Looks only at the first layer that holds the state. If a later layer is playing it and the
  // first is not, the answer is false.
  return index >= 0 && CurrentState(index) == state;
}

float Animator::StateTime(int layer) const {
  const LayerState* l = LayerAt(layer);
  return l ? static_cast<float>(l->time) : 0.0f;
}

float Animator::NormalizedTime(int layer) const {
  const LayerState* l = LayerAt(layer);
  if (!l) return 0.0f;
  const float length = _layerDescs[static_cast<size_t>(layer)].stateLength;
  return static_cast<float>(l->time / (length > 0 ? length : 1.0f));
}

const std::string& Animator::PreviousState(int layer) const {
  const LayerState* l = LayerAt(layer);
  return l ? l->previous : kNoState;
}

float Animator::FadeProgress(int layer) const {
  const LayerState* l = LayerAt(layer);
  if (!l || l->fadeDuration <= 0) return 1.0f;
  return static_cast<float>(std::min(1.0, l->fadeElapsed / l->fadeDuration));
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < static_cast<int>(_layerDescs.size()); ++i)
    if (_layerDescs[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  const LayerState* l = LayerAt(layer);
  return l ? l->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureLayers();
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return;
  _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? 0.0f : it->second;
}

void Animator::SetTrigger(std::string_view name) { _triggers[std::string(name)] = true; }

void Animator::ResetTrigger(std::string_view name) {
  auto it = _triggers.find(name);
  if (it != _triggers.end()) _triggers.erase(it);
}

// The key's presence is the flag and the stored bool is not read, so clearing a trigger has to
// erase the entry.
bool Animator::IsTriggerSet(std::string_view name) const { return _triggers.find(name) != _triggers.end(); }

void Animator::Update() {
  EnsureLayers();
  for (const AnimatorTriggerTransition& t : _transitions) {
    // A trigger whose state no layer holds stays set. One that is used is reset at once, so a
    // second transition on the same trigger does not fire in this update.
    if (!IsTriggerSet(t.trigger) || !HasState(t.state)) continue;
    ResetTrigger(t.trigger);
    // The explicit 0 restarts a state that is already current; without a time Play would let it
    // continue.
    Play(t.state, -1, 0.0f);
  }
  // Speed scales fades as well as state time: at speed 2 a 0.4 second fade ends after 0.2 seconds
  // of game time.
  const double step = static_cast<double>(Time::DeltaTime()) * _speed;
  for (LayerState& l : _layers) {
    l.time += step;
    if (l.fadeDuration > 0) {
      l.fadeElapsed += step;
      if (l.fadeElapsed >= l.fadeDuration) {
        l.previous.clear();
        l.fadeDuration = 0;
        l.fadeElapsed = 0;
      }
    }
  }
}

}  // namespace engine
