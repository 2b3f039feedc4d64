// Joystick: the on-screen stick. It is invisible until a finger goes down on its area (its own
// rectangle, or the whole screen without one, and not on a button or other UI above it); the base
// then appears under that finger and the handle follows it within the handle range. Direction()
// gives each axis in -1..1: 0 inside the dead zone, exactly 1 at (or beyond) full travel along an
// axis. Its size follows the screen's short side. The first finger owns the stick: other fingers
// neither move nor release it. It returns to rest when that finger ends or is cancelled, and on
// focus loss, application pause, disabling and any screen size or safe-area change.
#pragma once

#include <climits>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class Joystick : public Component {
 public:
  static constexpr int kNoFinger = INT_MIN;

  glm::vec2 Direction() const { return _direction; }
  float Horizontal() const { return _direction.x; }
  float Vertical() const { return _direction.y; }
  bool IsHeld() const { return _finger != kNoFinger; }
  int FingerId() const { return _finger; }

  // Where the base is (screen pixels) and how big: radius = sizeOfShortSide x short side / 2.
  glm::vec2 BaseCenter() const { return _center; }
  float BaseRadius() const;
  // Distance from the centre at which the handle reaches full travel: base radius x handle range.
  float Travel() const { return BaseRadius() * _handleRange; }
  glm::vec2 HandlePosition() const { return _center + _handleOffset; }

  float HandleRange() const { return _handleRange; }
  void SetHandleRange(float range) { SetUiValue(_handleRange, range); }
  float DeadZone() const { return _deadZone; }
  void SetDeadZone(float deadZone) { _deadZone = deadZone; }
  float SizeOfShortSide() const { return _sizeOfShortSide; }
  void SetSizeOfShortSide(float fraction) { SetUiValue(_sizeOfShortSide, fraction); }
  float HandleSizeRatio() const { return _handleSizeRatio; }
  glm::vec4 BaseColor() const { return _baseColor; }
  glm::vec4 HandleColor() const { return _handleColor; }
  const std::string& BaseSprite() const { return _baseSprite; }
  const std::string& HandleSprite() const { return _handleSprite; }

  // Back to rest: no finger, direction 0.
  void Release();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("handleRange", &Joystick::_handleRange);
    d.Field("deadZone", &Joystick::_deadZone);
    d.Field("sizeOfShortSide", &Joystick::_sizeOfShortSide);
    d.Field("handleSizeRatio", &Joystick::_handleSizeRatio);
    d.Field("baseColor", &Joystick::_baseColor);
    d.Field("handleColor", &Joystick::_handleColor);
    d.Field("baseSprite", &Joystick::_baseSprite);
    d.Field("handleSprite", &Joystick::_handleSprite);
  }

 private:
  void Sample();
  bool Accepts(glm::vec2 position) const;
  void MoveHandle(glm::vec2 position);

  float _handleRange = 1.0f;
  float _deadZone = 0.1f;
  float _sizeOfShortSide = 0.3f;
  float _handleSizeRatio = 0.45f;
  glm::vec4 _baseColor{1.0f, 1.0f, 1.0f, 0.35f};
  glm::vec4 _handleColor{1.0f, 1.0f, 1.0f, 0.8f};
  std::string _baseSprite;
  std::string _handleSprite;

  int _finger = kNoFinger;
  glm::vec2 _center{0.0f};
  glm::vec2 _handleOffset{0.0f};
  glm::vec2 _direction{0.0f};
  long _screenChanges = 0;
  int _phaseId = 0;
};

}  // namespace engine
