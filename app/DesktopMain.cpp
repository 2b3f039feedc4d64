// The desktop front end: window, sound, scene, and the screenshot path.
#include "app/DesktopMain.h"

#include <iostream>

#include "app/Bootstrap.h"
#include "app/InputDriver.h"
#include "app/PlayProbe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/frontend/desktop/DesktopFrontEnd.h"

namespace app {

int RunDesktop(const Options& o, std::ostream& err) {
  engine::Engine engine;
  const StartSettings settings = SettingsFrom(o);
  if (engine::Status s = PrepareEngine(engine, settings); !s) {
    err << "snowroll: " << s.ErrorMessage() << "\n";
    return 3;
  }

  engine::WindowOptions window;
  window.visible = o.screenshot.empty();
  auto front = engine::DesktopFrontEnd::Create(engine, window);
  if (!front) {
    err << "snowroll: cannot open a window (" << front.ErrorMessage()
        << ").\nPlay headless with --headless, or in a browser with scripts/serve-web.\n";
    return 1;
  }
  if (o.screenshot.empty()) {
    if (auto backend = engine::CreateOpenAlAudioBackend()) engine::AudioSystem::Of().SetBackend(std::move(backend));
  }
  if (!o.screenshot.empty() && !o.replay.empty()) PlayProbe::PrepareReplay(o.replay);
  if (engine::Status s = StartScene(engine, o.scene); !s) {
    err << "snowroll: scene \"" << o.scene << "\": " << s.ErrorMessage() << "\n";
    return 3;
  }
  if (!o.screenshot.empty()) {
    // A screenshot can show a run in progress: --input forward, random or bot steers the player,
    // --replay replays a recording, and with --plays the end-of-play popups' buttons are pressed
    // as a player would, so later moments (the bonus run, its result, the next stage) can be shown.
    InputDriver driver(o.input, settings.seed);
    driver.Restart();
    auto& world = engine.GetWorld();
    int loads = world.LoadCount();
    bool started = false;
    for (int i = 0; i < o.frames; ++i) {
      driver.BeforeFrame();
      front.Value()->FrameFixed(1.0f / 60.0f, i + 1 < o.frames);
      if (world.LoadCount() != loads) {
        loads = world.LoadCount();
        started = false;
        driver.Restart();
        continue;
      }
      if (!started) {
        started = true;
        if (!o.replay.empty())
          if (engine::Status s = PlayProbe::StartReplay(); !s) {
            err << "snowroll: replay \"" << o.replay << "\": " << s.ErrorMessage() << "\n";
            return 3;
          }
      }
      if (!o.plays) continue;
      if (!PlayProbe::PressClearPopupButton()) PlayProbe::PressGameOverPopupButton();
      PlayProbe::PressBonusResultButton();
    }
    if (engine::Status s = front.Value()->SaveScreenshot(o.screenshot); !s) {
      err << "snowroll: " << s.ErrorMessage() << "\n";
      return 1;
    }
    return 0;
  }
  front.Value()->Run();
  return 0;
}

}  // namespace app
