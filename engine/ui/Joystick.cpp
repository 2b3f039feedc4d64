// On-screen joystick: finger ownership and the direction model, sampled in the input phase right
// after the input service (before the fixed steps that read it).
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Joystick::BaseRadius() const { return std::max(0.0f, _sizeOfShortSide) * Screen::Of().ShortSide() * 0.5f; }

void Joystick::Release() {
  if (IsHeld()) MarkUiChanged();  // the drawn stick goes
  _finger = kNoFinger;
  _handleOffset = glm::vec2(0.0f);
  _direction = glm::vec2(0.0f);
}

void Joystick::OnEnable() {
  Engine& engine = Engine::Current();
  engine.Of<Input>();
  engine.Of<UiSystem>();
  _screenChanges = Screen::Of().ChangeCount();
  if (_phaseId == 0) _phaseId = engine.AddPhase(Phase::Input, PhaseOrder::kJoystick, [this] { Sample(); });
}

void Joystick::OnDisable() {
  Release();
  if (_phaseId != 0) {
    Engine::Current().RemovePhase(_phaseId);
    _phaseId = 0;
  }
}

void Joystick::OnDestroy() {
  if (_phaseId != 0) {
    Engine::Current().RemovePhase(_phaseId);
    _phaseId = 0;
  }
}

void Joystick::OnApplicationPause(bool paused) {
  if (paused) Release();
}

bool Joystick::Accepts(glm::vec2 position) const {
  if (auto* layout = GetComponent<RectLayout>(); layout && layout->Enabled() && layout->GetCanvas()) {
    if (!layout->ScreenRect().Contains(position)) return false;
  }
  // UI drawn at that point (a button, a popup) takes the touch unless it is part of the stick.
  GameObject* hit = UiSystem::Of().Raycast(position);
  for (const GameObject* g = hit; g; g = g->Parent())
    if (g == &GetGameObject()) return true;
  return hit == nullptr;
}

void Joystick::MoveHandle(glm::vec2 position) {
  const float travel = Travel();
  if (!(travel > 0.0f)) {
    SetUiValue(_handleOffset, glm::vec2(0.0f));
    _direction = glm::vec2(0.0f);
    return;
  }
  glm::vec2 v = (position - _center) / travel;
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length > 1.0f) v /= length;  // beyond full travel: on the rim
  SetUiValue(_handleOffset, v * travel);
  _direction = length < _deadZone ? glm::vec2(0.0f) : glm::clamp(v, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void Joystick::Sample() {
  if (!IsActiveAndEnabled()) return;
  Input& input = Input::Of();
  if (Screen::Of().ChangeCount() != _screenChanges) {
    _screenChanges = Screen::Of().ChangeCount();
    Release();
  }
  if (input.FocusLost()) Release();

  const auto& pointers = input.Pointers();
  if (IsHeld()) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [&](const Touch& t) { return t.fingerId == _finger; });
    if (it == pointers.end()) {
      Release();  // the finger vanished (a backend change): nothing holds the stick any more
    } else if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
      Release();
      return;  // a finger that begins in the same frame waits for the next one
    } else if (it->phase != TouchPhase::Began) {
      MoveHandle(it->position);
      return;
    } else {
      return;
    }
  }
  if (input.FocusLost()) return;
  for (const Touch& t : pointers) {
    if (t.phase != TouchPhase::Began || !Accepts(t.position)) continue;
    _finger = t.fingerId;
    _center = t.position;
    MarkUiChanged();  // the stick appears
    MoveHandle(t.position);
    return;
  }
}

}  // namespace engine
