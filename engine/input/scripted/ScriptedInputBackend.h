// Scripted input for headless runs and tests: calls queue what a person would do (press a key,
// put a finger down, move the stick) and the next frame's sampling delivers it. Actions can also
// be scheduled for a later frame (counted in samples from now), so a whole play can be scripted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputBackend.h"

namespace engine {

class ScriptedInputBackend : public InputBackend {
 public:
  void Poll(InputFrame& frame) override;

  // Keys: held from the next frame until released. TapKey presses now and releases one frame later.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TapKey(Key key);

  // Touches (screen pixels, origin lower-left).
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId);
  void TouchCancel(int fingerId);
  // Down now, up one frame later, at the same place.
  void Tap(int fingerId, glm::vec2 position);

  void MouseMove(glm::vec2 position);
  void MouseDown(int button = 0);
  void MouseUp(int button = 0);

  // Gamepad in the device's convention (stick y down-positive); connects it.
  void SetGamepadAxis(GamepadAxis axis, float value);
  void DisconnectGamepad();
  // Forces an axis to a value until cleared, whatever keys and gamepad say.
  void SetAxis(const std::string& name, float value);
  void ClearAxis(const std::string& name);

  void LoseFocus();

  // Runs `action` when the sample `framesFromNow` frames ahead is taken (0: the next one), before
  // that frame's events are handed over.
  void At(int framesFromNow, std::function<void(ScriptedInputBackend&)> action);

 private:
  struct Scheduled {
    long sample;
    long order;
    std::function<void(ScriptedInputBackend&)> action;
  };
  glm::vec2 LastPosition(int fingerId) const;

  InputFrame _pending;
  std::vector<std::pair<int, glm::vec2>> _fingerPositions;
  std::vector<Key> _releaseNext;
  std::vector<int> _liftNext;
  std::vector<Scheduled> _scheduled;
  std::vector<std::pair<std::string, float>> _overrides;
  std::array<float, kGamepadAxisCount> _gamepad{};
  bool _gamepadConnected = false;
  long _samples = 0;
  long _order = 0;
};

}  // namespace engine
