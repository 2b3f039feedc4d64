// The scripted finger on the joystick for runs without a person.
#include "app/InputDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/math/Random.h"
#include "app/PlayProbe.h"
#include "engine/ui/Screen.h"
#include "game/framework/GlobalSceneName.h"

namespace app {
namespace {
constexpr int kFinger = 1;
constexpr int kTapFinger = 2;
}

void InputDriver::Restart() {
  if (_mode == InputMode::Scene) return;
  auto& script = engine::Input::Of().Scripted();
  if (_down) script.TouchUp(kFinger);
  if (_tapDown) script.TouchUp(kTapFinger);
  _down = false;
  _tapDown = false;
  _framesToDown = 2;
  _bot.Restart();
}

void InputDriver::BotFrame() {
  auto& script = engine::Input::Of().Scripted();
  const glm::vec2 screen = engine::Screen::Of().Size();
  const glm::vec2 anchor(screen.x * 0.5f, screen.y * 0.25f);
  const float reach = std::min(screen.x, screen.y) * 0.3f;
  if (_tapDown) {
    script.TouchUp(kTapFinger);
    _tapDown = false;
  }
  const BotView view = PlayProbe::ViewForBot();
  const glm::vec2 direction = _bot.Steer(view);
  const bool steering = direction.x * direction.x + direction.y * direction.y > 1e-6f;
  if (steering && !_down) {
    script.TouchDown(kFinger, anchor);  // the stick appears here; the next frame moves it
    _down = true;
  } else if (steering) {
    script.TouchMove(kFinger, anchor + reach * direction);
  } else if (_down) {
    script.TouchUp(kFinger);
    _down = false;
  }
  if (_bot.TapNow(view)) {
    script.TouchDown(kTapFinger, {screen.x * 0.5f, screen.y * 0.6f});
    _tapDown = true;
  }
}

void InputDriver::BeforeFrame() {
  if (_mode == InputMode::Scene) return;
  // The bonus run over the sea has no blocks or bridges to choose between: the bot pushes the
  // stick straight ahead, as a player does there.
  const bool botSteers = _mode == InputMode::Bot && PlayProbe::SceneName() != GlobalSceneName::GOAL;
  if (botSteers) {
    if (_framesToDown > 0) {
      --_framesToDown;  // the new play's objects come up first
      return;
    }
    BotFrame();
    return;
  }
  auto& script = engine::Input::Of().Scripted();
  const glm::vec2 screen = engine::Screen::Of().Size();
  const glm::vec2 anchor(screen.x * 0.5f, screen.y * 0.25f);
  const float reach = std::min(screen.x, screen.y) * 0.3f;
  if (_framesToDown > 0) {
    if (--_framesToDown == 0) {
      script.TouchDown(kFinger, anchor);
      _down = true;
      _frame = 0;
    }
    return;
  }
  if (!_down) return;
  if (_mode != InputMode::Random) {
    if (_frame == 1) script.TouchMove(kFinger, anchor + glm::vec2(0, reach));
  } else if (_frame % 60 == 1) {
    // Mostly forward, so random plays still travel along the run.
    const float angle = engine::Random::Range(-2.2f, 2.2f);
    script.TouchMove(kFinger, anchor + reach * glm::vec2(std::sin(angle), std::cos(angle)));
  }
  ++_frame;
}

}  // namespace app
