// InputDriver: a scripted finger on the on-screen joystick for runs without a person — held
// straight up (forward) or moved to a new, mostly forward direction every second (random). Scene
// mode leaves the input to the scene. Used by the headless runner and the desktop screenshots.
#pragma once

#include "app/Options.h"

namespace app {

class InputDriver {
 public:
  explicit InputDriver(InputMode mode) : _mode(mode) {}

  // A new play: the joystick is a new object, so the finger goes down afresh.
  void Restart();
  // Before every frame's tick.
  void BeforeFrame();

 private:
  InputMode _mode;
  bool _down = false;
  int _framesToDown = 0;
  long _frame = 0;
};

}  // namespace app
