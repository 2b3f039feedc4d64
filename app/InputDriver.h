// InputDriver: a scripted finger on the on-screen joystick for runs without a person — held
// straight up (forward), moved to a new, mostly forward direction every second (random), or
// steered by the bot, whose second finger taps the screen in the match. Scene mode leaves the
// input to the scene. Used by the headless runner and the desktop screenshots.
#pragma once

#include <cstdint>

#include "app/Bot.h"
#include "app/Options.h"

namespace app {

class InputDriver {
 public:
  // `seed` drives the bot's small hesitations (a seed repeats a bot's play).
  explicit InputDriver(InputMode mode, uint32_t seed = 1) : _mode(mode), _bot(seed) {}

  // A new play: the joystick is a new object, so the finger goes down afresh.
  void Restart();
  // Before every frame's tick.
  void BeforeFrame();

 private:
  void BotFrame();

  InputMode _mode;
  Bot _bot;
  bool _tapDown = false;
  bool _down = false;
  int _framesToDown = 0;
  long _frame = 0;
};

}  // namespace app
