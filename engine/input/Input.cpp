// Input service: folds one frame of backend events into the state the game queries.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Ended and Canceled fall outside this set. A finger in either phase stays listed for the frame
// that reports it, and the next Sample drops it.
bool Live(TouchPhase p) { return p == TouchPhase::Began || p == TouchPhase::Moved || p == TouchPhase::Stationary; }

}  // namespace

// The phase callback captures this, so the destructor has to remove the phase before the object
// goes away.
Input::Input(Engine& engine) : _engine(engine) {
  _backend = std::make_unique<ScriptedInputBackend>();
  LoadDefaultSettings();
  _phaseId = _engine.AddPhase(Phase::Input, PhaseOrder::kInputDevices, [this] { Sample(); });
}

Input::~Input() { _engine.RemovePhase(_phaseId); }

Input& Input::Of() { return Engine::Current().Of<Input>(); }

void Input::LoadDefaultSettings() {
  // The running engine's asset root (the one the command line named), else the default one.
  std::string root = AssetDatabase::DefaultRoot();
  // A database with an empty root counts as having none, so the default root stands.
  if (AssetDatabase* assets = _engine.Find<AssetDatabase>(); assets && !assets->Root().empty())
    root = assets->Root();
  const std::string path = root + "/Settings/InputSettings.json";
  _settingsError.clear();
  auto loaded = InputSettings::LoadFile(path);
  if (loaded) {
    _settings = std::move(loaded.Value());
  } else {
    // No settings file in the asset root means the default axes; a broken one is said.
    std::error_code ec;
    // The error_code overload keeps a failing file system check from throwing here.
    if (std::filesystem::exists(path, ec)) {
      _settingsError = loaded.ErrorMessage();
      Log::Warning("INPUT: " + loaded.ErrorMessage() + "; using the default axes");
    }
    _settings = InputSettings::Defaults();
  }
}

// A failed load returns its error before anything is assigned, so the axes in use stay as they
// were.
Status Input::LoadSettingsFile(const std::string& path) {
  auto loaded = InputSettings::LoadFile(path);
  if (!loaded) return loaded.TakeError();
  _settings = std::move(loaded.Value());
  return {};
}

// Whatever the old backend held down is let go, because its up events can no longer arrive once it
// is replaced.
void Input::SetBackend(std::unique_ptr<InputBackend> backend) {
  _backend = std::move(backend);
  ReleaseEverything();
}

ScriptedInputBackend& Input::Scripted() {
  if (auto* s = dynamic_cast<ScriptedInputBackend*>(_backend.get())) return *s;
  SetBackend(std::make_unique<ScriptedInputBackend>());
  return static_cast<ScriptedInputBackend&>(*_backend);
}

float Input::GamepadAxisValue(GamepadAxis axis) const {
  const int i = static_cast<int>(axis);
  // Index 0 and anything past the table read as 0, as does every axis while no gamepad is
  // connected.
  if (!_gamepadConnected || i <= 0 || i >= kGamepadAxisCount) return 0.0f;
  return _gamepadAxes[static_cast<size_t>(i)];
}

float Input::GetAxis(std::string_view name) const {
  // The first override with this name wins outright: it skips keys, dead zone and inversion, and
  // works even for a name the settings lack.
  for (auto& [n, v] : _axisOverrides)
    if (n == name) return std::clamp(v, -1.0f, 1.0f);
  const InputAxis* axis = _settings.Find(name);
  if (!axis) return 0.0f;
  // Each side counts once however many of its keys are held, so two positive keys and one negative
  // key give 0.
  float keys = 0.0f;
  for (Key k : axis->positiveKeys)
    if (GetKey(k)) {
      keys += 1.0f;
      break;
    }
  for (Key k : axis->negativeKeys)
    if (GetKey(k)) {
      keys -= 1.0f;
      break;
    }
  float pad = GamepadAxisValue(axis->gamepadAxis);
  // NaN would slip through the clamp below, so it is zeroed first. Values past the dead zone are
  // not rescaled: with a zone of 0.2, 0.15 reads 0 and 0.25 stays 0.25.
  if (!std::isfinite(pad) || std::fabs(pad) < axis->deadZone) pad = 0.0f;
  if (axis->invert) pad = -pad;
  pad = std::clamp(pad, -1.0f, 1.0f);
  // A tie goes to the keys. Opposed keys sum to 0, so a deflected stick then decides the value.
  return std::fabs(pad) > std::fabs(keys) ? pad : keys;
}

void Input::ReleaseEverything() {
  // Merged rather than assigned, so keys already released earlier in this sample keep their up
  // flag.
  _released |= _held;
  _held.reset();
  for (auto& f : _fingers) {
    // A finger with an end already pending keeps that phase, so a normal lift is not turned into a
    // cancel.
    if (!Live(f.touch.phase) || f.endPending) continue;
    if (f.touch.phase == TouchPhase::Began) {
      f.endPending = true;
      f.pendingPhase = TouchPhase::Canceled;
    } else {
      f.touch.phase = TouchPhase::Canceled;
    }
  }
  for (int b = 0; b < 3; ++b)
    if (_mouseHeld[b]) {
      _mouseHeld[b] = false;
      _mouseUp[b] = true;
    }
}

void Input::ApplyTouchEvent(const TouchEvent& e) {
  // Only a contact still in progress matches. One that has lifted, even with its end pending, is
  // ignored, so late moves cannot alter it.
  auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) {
    return f.touch.fingerId == e.fingerId && Live(f.touch.phase) && !f.endPending;
  });
  switch (e.type) {
    case TouchEventType::Down:
      if (it != _fingers.end()) {  // a repeated down reads as a move
        it->touch.deltaPosition += e.position - it->touch.position;
        it->touch.position = e.position;
        return;
      }
      // A reused id replaces its finished contact, so an id appears at most once in the list.
      std::erase_if(_fingers, [&](const Finger& f) { return f.touch.fingerId == e.fingerId; });
      _fingers.push_back({Touch{e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began}});
      return;
    case TouchEventType::Move:
      if (it == _fingers.end()) return;
      // Deltas add up within a frame: moves from 10 to 14 to 20 report 10, not 6.
      it->touch.deltaPosition += e.position - it->touch.position;
      it->touch.position = e.position;
      if (it->touch.phase != TouchPhase::Began) it->touch.phase = TouchPhase::Moved;
      return;
    case TouchEventType::Up:
    case TouchEventType::Cancel: {
      if (it == _fingers.end()) return;
      const TouchPhase end = e.type == TouchEventType::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      it->touch.deltaPosition += e.position - it->touch.position;
      it->touch.position = e.position;
      // A finger shows one phase per frame, so Began stays visible now and the end waits for the
      // next Sample.
      if (it->touch.phase == TouchPhase::Began) {
        it->endPending = true;
        it->pendingPhase = end;
      } else {
        it->touch.phase = end;
      }
      return;
    }
  }
}

void Input::Sample() {
  ++_sampleCount;
  _pressed.reset();
  _released.reset();
  for (int b = 0; b < 3; ++b) _mouseDown[b] = _mouseUp[b] = false;
  _focusLost = false;

  // Last frame's ended fingers go; fingers that began and ended in one frame end now.
  std::erase_if(_fingers, [](const Finger& f) { return !Live(f.touch.phase) && !f.endPending; });
  // This must precede polling, since ApplyTouchEvent adds to the delta and overrides Stationary
  // when events arrive.
  for (auto& f : _fingers) {
    f.touch.deltaPosition = glm::vec2(0.0f);
    if (f.endPending) {
      f.endPending = false;
      f.touch.phase = f.pendingPhase;
    } else {
      f.touch.phase = TouchPhase::Stationary;
    }
  }

  _frame.Clear();
  // With no backend the cleared frame is processed as it stands.
  if (_backend) _backend->Poll(_frame);

  for (const KeyEvent& k : _frame.keys) {
    const int i = static_cast<int>(k.key);
    if (i <= 0 || i >= kKeyCount) continue;
    const auto bit = static_cast<size_t>(i);
    // Only changes count, so repeated downs are ignored. A down and up in one frame set both the
    // pressed and released flags and leave the key not held.
    if (k.down && !_held[bit]) {
      _held[bit] = true;
      _pressed[bit] = true;
    } else if (!k.down && _held[bit]) {
      _held[bit] = false;
      _released[bit] = true;
    }
  }
  for (const TouchEvent& t : _frame.touches) ApplyTouchEvent(t);

  // Taken before the button events below change it; the pointer delta needs the state from the
  // previous sample.
  const bool mouseWasHeld = _mouseHeld[0];
  _mousePrevious = _mousePosition;
  if (_frame.mouseMoved) {
    _mousePosition = _frame.mousePosition;
    _mousePresent = true;
  }
  for (const MouseButtonEvent& m : _frame.mouseButtons) {
    if (!InRange(m.button)) continue;
    if (m.down && !_mouseHeld[m.button]) {
      _mouseHeld[m.button] = true;
      _mouseDown[m.button] = true;
    } else if (!m.down && _mouseHeld[m.button]) {
      _mouseHeld[m.button] = false;
      _mouseUp[m.button] = true;
    }
  }

  _gamepadConnected = _frame.gamepadConnected;
  _gamepadAxes = _frame.gamepadAxes;
  _axisOverrides = _frame.axisOverrides;

  // Runs after this frame's events, so input that arrived with the focus loss is released too, and
  // before the touch lists are copied, so they show the cancellations.
  if (_frame.focusLost) {
    _focusLost = true;
    ReleaseEverything();
  }

  _touches.clear();
  for (const auto& f : _fingers) _touches.push_back(f.touch);

  // The mouse's left button as one more pointer. A press and release inside one frame reads as
  // Began now and Ended next frame, like a finger, so a quick click still clicks.
  _pointers = _touches;
  Touch m;
  m.fingerId = kMouseFingerId;
  m.position = _mousePosition;
  if (_mouseEndPending) {
    _mouseEndPending = false;
    m.phase = TouchPhase::Ended;
    _pointers.push_back(m);
  } else if (_mouseHeld[0] || _mouseDown[0] || _mouseUp[0]) {
    // Travel before the press is not part of a drag. Moving from x 100 to 140 gives 40 if the
    // button was already held, and 0 on the frame it goes down.
    m.deltaPosition = mouseWasHeld ? _mousePosition - _mousePrevious : glm::vec2(0.0f);
    if (_mouseDown[0]) {
      m.phase = TouchPhase::Began;
      _mouseEndPending = _mouseUp[0];
    } else if (_mouseUp[0]) {
      m.phase = _focusLost ? TouchPhase::Canceled : TouchPhase::Ended;
    } else {
      m.phase = m.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    _pointers.push_back(m);
  }
}

}  // namespace engine
