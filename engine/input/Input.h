// Input: the engine service that samples the platform once per frame, in the input phase, and
// answers for the rest of the frame: named axes from the input settings, keys held / pressed /
// released this frame, touches with their phases, and the mouse. Positions are screen pixels with
// the origin at the lower-left corner, y up. Headless runs and tests drive it through the scripted
// backend (the default); the desktop and web front ends install their own backend.
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputSettings.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class ScriptedInputBackend;

class Input : public Service {
 public:
  explicit Input(Engine& engine);
  ~Input() override;

  // The running engine's input service.
  static Input& Of();  // the running engine's (created on first use)

  // --- Backend -------------------------------------------------------------------------------
  void SetBackend(std::unique_ptr<InputBackend> backend);
  InputBackend* Backend() const { return _backend.get(); }
  // The scripted backend; installs a fresh one if another backend is in place.
  ScriptedInputBackend& Scripted();

  // --- Settings ------------------------------------------------------------------------------
  // On creation the service reads "<asset root>/Settings/InputSettings.json" (root: the running
  // engine's asset database's, else SNOWROLL_ASSETS, else the built-in asset folder). A missing file
  // means the default settings (InputSettings::Defaults()); a bad one logs its error once, leaves
  // the defaults, and keeps the error in SettingsError() for a front end to refuse it.
  void SetSettings(InputSettings settings) { _settings = std::move(settings); }
  const InputSettings& Settings() const { return _settings; }
  Status LoadSettingsFile(const std::string& path);
  const std::string& SettingsError() const { return _settingsError; }

  // --- Queries for the current frame ---------------------------------------------------------
  // The axis value in [-1, 1]: keys give -1/0/1, the gamepad axis its value outside the dead zone;
  // the input of larger magnitude wins. 0 for an unknown name.
  float GetAxis(std::string_view name) const;
  bool HasAxis(std::string_view name) const { return _settings.Find(name) != nullptr; }

  bool GetKey(Key key) const { return Bit(_held, key); }
  bool GetKeyDown(Key key) const { return Bit(_pressed, key); }  // went down this frame
  bool GetKeyUp(Key key) const { return Bit(_released, key); }   // went up this frame
  bool AnyKeyDown() const { return _pressed.any(); }

  int TouchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches[static_cast<size_t>(index)]; }
  const std::vector<Touch>& Touches() const { return _touches; }
  // Touches, then the mouse's left button as a touch with fingerId kMouseFingerId while it is held
  // or released this frame: what on-screen controls and buttons listen to.
  const std::vector<Touch>& Pointers() const { return _pointers; }

  glm::vec2 MousePosition() const { return _mousePosition; }
  bool MousePresent() const { return _mousePresent; }
  bool GetMouseButton(int button) const { return InRange(button) && _mouseHeld[button]; }
  bool GetMouseButtonDown(int button) const { return InRange(button) && _mouseDown[button]; }
  bool GetMouseButtonUp(int button) const { return InRange(button) && _mouseUp[button]; }

  bool GamepadConnected() const { return _gamepadConnected; }
  float GamepadAxisValue(GamepadAxis axis) const;

  // True in the frame the window or page lost focus: every held key, touch and button was released.
  bool FocusLost() const { return _focusLost; }
  // Counts frames sampled (debugging and tests).
  long SampleCount() const { return _sampleCount; }

  // Samples the backend now (the input phase calls this; tests may call it between frames).
  void Sample();

 private:
  static bool Bit(const std::bitset<kKeyCount>& set, Key key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount && set[static_cast<size_t>(i)];
  }
  static bool InRange(int button) { return button >= 0 && button < 3; }
  void ApplyTouchEvent(const TouchEvent& e);
  void ReleaseEverything();
  void LoadDefaultSettings();

  struct Finger {
    Touch touch;
    bool endPending = false;  // began and ended within one frame: Ended is reported next frame
    TouchPhase pendingPhase = TouchPhase::Ended;
    bool updated = false;
  };

  Engine& _engine;
  int _phaseId = 0;
  std::unique_ptr<InputBackend> _backend;
  InputSettings _settings;
  std::string _settingsError;
  InputFrame _frame;

  std::bitset<kKeyCount> _held, _pressed, _released;
  std::vector<Finger> _fingers;
  std::vector<Touch> _touches;
  std::vector<Touch> _pointers;
  glm::vec2 _mousePosition{0.0f};
  glm::vec2 _mousePrevious{0.0f};
  bool _mousePresent = false;
  bool _mouseEndPending = false;
  bool _mouseHeld[3] = {false, false, false};
  bool _mouseDown[3] = {false, false, false};
  bool _mouseUp[3] = {false, false, false};
  bool _gamepadConnected = false;
  std::array<float, kGamepadAxisCount> _gamepadAxes{};
  std::vector<std::pair<std::string, float>> _axisOverrides;
  bool _focusLost = false;
  long _sampleCount = 0;
};

}  // namespace engine
