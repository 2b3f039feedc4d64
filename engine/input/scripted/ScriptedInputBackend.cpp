// Scripted input: queued actions delivered at the next sample.
#include "engine/input/scripted/ScriptedInputBackend.h"

#include <algorithm>
#include <utility>

namespace engine {

// Plays the part of an input device from code: calls add events to a pending frame, and Poll hands
// that frame over and starts an empty one. Actions stored by At run inside Poll before the
// handover, so the events they queue are part of the same frame. Key, mouse and touch events are
// delivered once, while gamepad values and axis overrides are kept apart and copied into each
// frame until changed. The sample counter, raised at the end of Poll, is the clock for scheduled
// actions.
void ScriptedInputBackend::Poll(InputFrame& frame) {
  // Deferred halves of taps first: they belong to this frame.
  for (Key k : _releaseNext) _pending.keys.push_back({k, false});
  _releaseNext.clear();
  for (int id : _liftNext) TouchUp(id);
  _liftNext.clear();

  // Scheduled actions due now, in the order they were scheduled. They may schedule more.
  std::vector<Scheduled> due;
  // Due actions move to a local list before one of them runs, because an action may call At and
  // grow `_scheduled`, which would invalidate the iterator. An At(0) from a running action is
  // picked up by the following Poll, when its sample is already past, so the test is <= and not
  // ==.
  for (auto it = _scheduled.begin(); it != _scheduled.end();) {
    if (it->sample <= _samples) {
      due.push_back(std::move(*it));
      it = _scheduled.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) { return a.order < b.order; });
  for (auto& s : due) s.action(*this);

  std::swap(frame, _pending);
  _pending.Clear();
  frame.gamepadConnected = _gamepadConnected;
  frame.gamepadAxes = _gamepad;
  frame.axisOverrides = _overrides;
  ++_samples;
}

void ScriptedInputBackend::PressKey(Key key) { _pending.keys.push_back({key, true}); }
void ScriptedInputBackend::ReleaseKey(Key key) { _pending.keys.push_back({key, false}); }
void ScriptedInputBackend::TapKey(Key key) {
  PressKey(key);
  _releaseNext.push_back(key);
}

// A finger without a recorded TouchDown gives (0, 0).
glm::vec2 ScriptedInputBackend::LastPosition(int fingerId) const {
  for (auto& [id, p] : _fingerPositions)
    if (id == fingerId) return p;
  return glm::vec2(0.0f);
}

void ScriptedInputBackend::TouchDown(int fingerId, glm::vec2 position) {
  _pending.touches.push_back({fingerId, TouchEventType::Down, position});
  for (auto& [id, p] : _fingerPositions)
    if (id == fingerId) {
      p = position;
      return;
    }
  _fingerPositions.emplace_back(fingerId, position);
}

void ScriptedInputBackend::TouchMove(int fingerId, glm::vec2 position) {
  _pending.touches.push_back({fingerId, TouchEventType::Move, position});
  for (auto& [id, p] : _fingerPositions)
    if (id == fingerId) p = position;
}

void ScriptedInputBackend::TouchUp(int fingerId) {
  _pending.touches.push_back({fingerId, TouchEventType::Up, LastPosition(fingerId)});
}

void ScriptedInputBackend::TouchCancel(int fingerId) {
  _pending.touches.push_back({fingerId, TouchEventType::Cancel, LastPosition(fingerId)});
}

void ScriptedInputBackend::Tap(int fingerId, glm::vec2 position) {
  TouchDown(fingerId, position);
  _liftNext.push_back(fingerId);
}

void ScriptedInputBackend::MouseMove(glm::vec2 position) {
  _pending.mouseMoved = true;
  _pending.mousePosition = position;
}
void ScriptedInputBackend::MouseDown(int button) { _pending.mouseButtons.push_back({button, true}); }
void ScriptedInputBackend::MouseUp(int button) { _pending.mouseButtons.push_back({button, false}); }

void ScriptedInputBackend::SetGamepadAxis(GamepadAxis axis, float value) {
  const int i = static_cast<int>(axis);
  // None and out-of-range values are ignored and do not connect the gamepad.
  if (i <= 0 || i >= kGamepadAxisCount) return;
  _gamepad[static_cast<size_t>(i)] = value;
  _gamepadConnected = true;
}

void ScriptedInputBackend::DisconnectGamepad() {
  _gamepad = {};
  _gamepadConnected = false;
}

void ScriptedInputBackend::SetAxis(const std::string& name, float value) {
  for (auto& [n, v] : _overrides)
    if (n == name) {
      v = value;
      return;
    }
  _overrides.emplace_back(name, value);
}

void ScriptedInputBackend::ClearAxis(const std::string& name) {
  std::erase_if(_overrides, [&](const auto& o) { return o.first == name; });
}

void ScriptedInputBackend::LoseFocus() { _pending.focusLost = true; }

// With 10 samples taken, a `framesFromNow` of 3 gives sample 13, reached by the fourth Poll from
// now. Negative values count as 0.
void ScriptedInputBackend::At(int framesFromNow, std::function<void(ScriptedInputBackend&)> action) {
  _scheduled.push_back({_samples + std::max(0, framesFromNow), _order++, std::move(action)});
}

}  // namespace engine
