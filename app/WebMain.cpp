// The browser entry: the page passes ?scene= and ?set= as options; the front end drives frames
// from the browser's animation loop and publishes the play's state to window.snowroll.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bootstrap.h"
#include "app/Options.h"
#include "app/PlayProbe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/input/Vibration.h"
#include "engine/platform/DataPath.h"
#include "engine/frontend/web/WebFrontEnd.h"

namespace {

// Both live for the whole page: the browser calls the frame loop after main returns.
std::unique_ptr<engine::Engine> gEngine;
std::unique_ptr<engine::WebFrontEnd> gFront;
std::string gScene;

void Fail(const std::string& message) {
  engine::WebFrontEnd::ShowPageError(message);
}

app::Options gOptions;
// Plays begun on this page: a loaded scene counts once its first frame has run (its start-up,
// which makes the characters, runs in that frame).
int gPlays = 0;
int gLoadsSeen = 0;
bool gAwaitingFirstFrame = false;
bool gAudioOpened = false;

// Starts the game once the browser storage behind the data folder has been read back.
void StartGame() {
  const app::Options* options = &gOptions;
  gScene = options->scene;
  gEngine = std::make_unique<engine::Engine>();

  app::StartSettings settings = app::SettingsFrom(*options);
  if (settings.dataDir.empty()) settings.dataDir = engine::DataPath::Default();
  if (engine::Status s = app::PrepareEngine(*gEngine, settings); !s) {
    Fail("The game data is broken: " + s.ErrorMessage());
    return;
  }
  auto front = engine::WebFrontEnd::Create(*gEngine);
  if (!front) {
    Fail(front.ErrorMessage());
    return;
  }
  gFront = std::move(front.Value());
  // The audio device opens after the first frame: making the page's audio context takes a while
  // on some browsers (a fifth of a second in headless Chromium), and nothing is heard before a
  // gesture unlocks it anyway. Sounds started before then (the scene's music) are kept by the
  // audio system and begin on the device when it opens.
  gFront->SetBeforeFrame([] {
    if (gAudioOpened || !gFront->FirstFrameShown()) return;
    gAudioOpened = true;
    if (auto backend = engine::CreateOpenAlAudioBackend()) engine::AudioSystem::Of().SetBackend(std::move(backend));
  });
  gEngine->Of<engine::Vibration>().SetDevice(engine::CreateWebVibrationDevice());
  if (engine::Status s = app::StartScene(*gEngine, gScene); !s) {
    Fail("The scene \"" + gScene + "\" cannot start: " + s.ErrorMessage());
    return;
  }
  gFront->SetStateProvider([](nlohmann::json& state) {
    state["scene"] = gScene;
    state["clearPopup"] = app::PlayProbe::ClearPopupOpen();
    state["gameOverPopup"] = app::PlayProbe::GameOverPopupOpen();
    const int loads = gEngine->GetWorld().LoadCount();
    if (loads != gLoadsSeen) {
      gLoadsSeen = loads;  // loaded at the end of this frame: its play begins with the next one
      gAwaitingFirstFrame = true;
    } else if (gAwaitingFirstFrame) {
      gAwaitingFirstFrame = false;
      ++gPlays;
    }
    state["plays"] = gPlays;
    const glm::vec2 input = app::PlayProbe::JoystickDirection();
    state["input"] = {{"x", input.x}, {"y", input.y}};
    if (const auto hud = app::PlayProbe::Hud())
      state["hud"] = {{"score", hud->score}, {"level", hud->level}, {"stage", hud->stage}, {"time", hud->time}};
    else
      state["hud"] = nullptr;
    state["sounds"] = app::PlayProbe::SoundStarts();
    state["audioDevice"] = engine::AudioSystem::Of().Backend().Name();
    state["vibrations"] = gEngine->Of<engine::Vibration>().PulsesSent();
    if (auto p = app::PlayProbe::Player()) {
      state["state"] = p->state;
      state["score"] = p->score;
      state["level"] = p->level;
      state["fieldIndex"] = p->fieldIndex;
      state["position"] = {p->position.x, p->position.y, p->position.z};
    } else {
      state["state"] = nullptr;
      state["score"] = nullptr;
      state["level"] = nullptr;
      state["fieldIndex"] = nullptr;
      state["position"] = nullptr;
    }
  });
  gFront->StartMainLoop();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void snowroll_start() { StartGame(); }

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::Result<app::Options> options = app::ParseOptions(args);
  if (!options) {
    Fail("Bad address options: " + options.ErrorMessage());
    return 2;
  }
  gOptions = *options;
  // Preferences live in browser storage: mount it on the data folder and read it back first.
  EM_ASM({
    var dir = '/persistent';
    try { FS.mkdir(dir); } catch (e) {}
    try { FS.mount(IDBFS, {}, dir); } catch (e) { console.warn('storage: ' + e); }
    FS.syncfs(true, function(error) {
      if (error) console.warn('storage: ' + error);
      Module.ccall('snowroll_start', null, [], []);
    });
  });
  return 0;
}
