// The headless runner's loop, report and trace.
#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Bootstrap.h"
#include "app/InputDriver.h"
#include "app/PlayProbe.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Screen.h"
#include "game/framework/GlobalSceneName.h"

namespace app {
namespace {

// Plays a scene in fixed frames without a window and reports how it went. RunHeadless prepares the
// engine and starts the scene, then loops: the driver moves the finger, the engine ticks, and
// PlayProbe is asked what happened. A scene reload begins a new play inside the same loop. The
// trace grows by a line per physics step, while the report and the summary are built from the
// state left after the loop. The replay setting has to be in place before the scene loads, but the
// replay itself starts after the first frame.
constexpr float kFrame = 1.0f / 60.0f;

// A number as the summary, the trace and the report write it: nine significant digits, which give
// every float value back exactly and keep the files identical between runs.
double Plain(double v) {
  if (!std::isfinite(v)) return v;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return std::strtod(buffer, nullptr);
}
// In JSON: a value that is not finite has no number form; it is written as null (data refuses such
// values when read, so one showing here is a fault to see, not a 0 to believe).
nlohmann::json Number(double v) { return std::isfinite(v) ? nlohmann::json(Plain(v)) : nlohmann::json(nullptr); }
nlohmann::json Vec(glm::vec2 v) { return nlohmann::json::array({Number(v.x), Number(v.y)}); }
nlohmann::json Vec(glm::vec3 v) { return nlohmann::json::array({Number(v.x), Number(v.y), Number(v.z)}); }
// Names (scene, state) may hold bytes that are not UTF-8: written with U+FFFD in their place.
std::string Dump(const nlohmann::json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json SnapshotFields(const std::optional<PlayerSnapshot>& p) {
  nlohmann::json j;
  if (!p) {
    for (const char* key : {"state", "score", "level", "snowBallScale", "moveSpeed", "fieldIndex", "position"})
      j[key] = nullptr;
    return j;
  }
  j["state"] = p->state;
  j["score"] = Number(p->score);
  j["level"] = p->level;
  j["snowBallScale"] = Number(p->snowBallScale);
  j["moveSpeed"] = Number(p->moveSpeed);
  j["fieldIndex"] = p->fieldIndex;
  j["position"] = Vec(p->position);
  return j;
}

// To standard output for "-", else the whole file at once (temp file + rename): a reader never sees
// half a report, and a failed write leaves the previous one.
engine::Status WriteText(const std::string& target, const std::string& text, std::ostream& out) {
  if (target == "-") {
    out << text;
    return {};
  }
  return engine::WriteFileAtomically(target, text);
}

}  // namespace

int RunHeadless(const Options& o, std::ostream& out, std::ostream& err) {
  engine::Engine engine;
  engine::Screen::Of(engine).SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);

  const StartSettings settings = SettingsFrom(o);
  if (engine::Status s = PrepareEngine(engine, settings); !s) {
    err << "snowroll: " << s.ErrorMessage() << "\n";
    return 3;
  }

  std::ofstream trace;
  if (!o.trace.empty()) {
    trace.open(o.trace, std::ios::binary | std::ios::trunc);
    if (!trace) {
      err << "snowroll: cannot write the trace file \"" << o.trace << "\"\n";
      return 2;
    }
  }

  // The physics service first, so the trace is taken after each step's trigger contacts.
  engine.Of<engine::PhysicsWorld>();
  if (const std::string& error = engine::Input::Of().SettingsError(); !error.empty()) {
    err << "snowroll: " << error << "\n";
    return 3;
  }
  if (!o.replay.empty()) PlayProbe::PrepareReplay(o.replay);
  struct ReplayReset {
    bool on;
    ~ReplayReset() {
      if (on) PlayProbe::ClearReplay();
    }
  } replayReset{!o.replay.empty()};
  if (engine::Status s = StartScene(engine, o.scene); !s) {
    err << "snowroll: scene \"" << o.scene << "\": " << s.ErrorMessage() << "\n";
    return 3;
  }

  long step = 0;
  if (trace.is_open()) {
    engine.AddPhase(engine::Phase::Physics, engine::PhaseOrder::kAfterPhysics, [&] {
      const auto p = PlayProbe::Player();
      nlohmann::json line;
      line["step"] = ++step;
      line["t"] = Number(engine::Time::FixedTime());
      line["scene"] = PlayProbe::SceneName();
      line["input"] = Vec(p ? p->input : glm::vec2(0));
      line["position"] = p ? Vec(p->position) : nlohmann::json(nullptr);
      line["forward"] = p ? Vec(p->forward) : nlohmann::json(nullptr);
      const nlohmann::json fields = SnapshotFields(p);
      for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it.key() != "position") line[it.key()] = it.value();
      trace << Dump(line, -1) << "\n";
    });
  }

  InputDriver driver(o.input, settings.seed);
  driver.Restart();

  // Without --seconds, --plays runs until its plays are done however long that takes; a single
  // run stops at the first end of play, or after kMaxHeadlessSeconds.
  const bool unbounded = o.plays && !o.seconds;
  const double limit = o.seconds.value_or(kMaxHeadlessSeconds);
  const bool stopAtEnd = o.untilClear || (!o.seconds && !o.plays);
  const long maxFrames =
      unbounded ? std::numeric_limits<long>::max() : static_cast<long>(std::ceil(limit * 60.0 - 1e-6));
  auto& world = engine.GetWorld();
  int loads = world.LoadCount();
  int plays = 0;
  double playStart = 0;
  double clearAt = -1;  // game seconds into the current play; < 0 while not opened
  bool ended = false;   // the current scene's end-of-play popup has been seen
  bool bonusShown = false;
  bool stalled = false;
  // The current play as the in-game scene last showed it; kept through its bonus run.
  PlayStatus current;
  current.stageNum = PlayProbe::StoredStageNum();
  std::string firstLayout;  // the first play's blocks as laid out
  long frames = 0;
  bool playStarted = false;
  bool recording = false;
  auto stopRecording = [&]() -> bool {
    if (!recording) return true;
    recording = false;
    if (engine::Status s = PlayProbe::StopRecording(); !s) {
      err << "snowroll: record \"" << o.record << "\": " << s.ErrorMessage() << "\n";
      return false;
    }
    if (const std::string notice = PlayProbe::RecordingNotice(); !notice.empty())
      err << "snowroll: record \"" << o.record << "\": " << notice << "\n";
    return true;
  };
  // One play has ended (a win with its bonus run); true when the run is done.
  auto countPlay = [&]() {
    ++plays;
    return o.plays && plays >= *o.plays;
  };

  while (frames < maxFrames) {
    driver.BeforeFrame();
    engine.Tick(kFrame);
    ++frames;
    if (!playStarted) {
      // The scene's start ran in this first frame: the characters and their inputs exist now.
      playStarted = true;
      if (const std::string error = PlayProbe::StartError(); !error.empty()) {
        err << "snowroll: scene \"" << PlayProbe::SceneName() << "\": " << error << "\n";
        return 3;
      }
      if (plays == 0 && firstLayout.empty()) firstLayout = PlayProbe::BlockLayoutDigest();
      if (!o.replay.empty())
        if (engine::Status s = PlayProbe::StartReplay(); !s) {
          err << "snowroll: replay \"" << o.replay << "\": " << s.ErrorMessage() << "\n";
          return 3;
        }
      if (!o.record.empty() && plays == 0) {
        if (engine::Status s = PlayProbe::StartRecording(o.record); !s) {
          err << "snowroll: record \"" << o.record << "\": " << s.ErrorMessage() << "\n";
          return 3;
        }
        recording = true;
      }
    }
    if (world.LoadCount() != loads) {
      loads = world.LoadCount();
      if (!world.LastLoadError().empty()) {
        err << "snowroll: scene reload: " << world.LastLoadError() << "\n";
        return 3;
      }
      // The goal scene after a win is that play's bonus run; any other scene starts a new play.
      const bool bonusRun = current.result == "win" && !bonusShown && PlayProbe::SceneName() == GlobalSceneName::GOAL;
      if (!bonusRun) {
        playStart = engine::Time::TimeSinceStart();
        clearAt = -1;
        current = PlayStatus{};
        current.stageNum = PlayProbe::StoredStageNum();
      }
      ended = false;
      bonusShown = false;
      playStarted = false;
      driver.Restart();
      continue;
    }
    if (std::optional<PlayStatus> status = PlayProbe::InGamePlay()) current = *status;

    const bool clearOpen = PlayProbe::ClearPopupOpen();
    const bool endOpen = clearOpen || PlayProbe::GameOverPopupOpen();
    if (endOpen && !ended) {
      ended = true;
      if (!stopRecording()) return 3;  // a recording covers the first play
      if (clearOpen && clearAt < 0) clearAt = engine::Time::TimeSinceStart() - playStart;
      if (!o.plays) {
        countPlay();
        if (stopAtEnd) break;
      } else if (current.result != "win" && countPlay()) {
        break;  // a win counts once its bonus run is over
      }
    }
    // Press the buttons as a player would, once they answer (a popup wires its button when it
    // first shows).
    if (endOpen && o.plays && !PlayProbe::PressClearPopupButton()) PlayProbe::PressGameOverPopupButton();

    const bool bonusOpen = PlayProbe::BonusResultOpen();
    if (bonusOpen && !bonusShown) {
      bonusShown = true;
      if (o.plays && countPlay()) break;
    }
    if (bonusOpen && o.plays) PlayProbe::PressBonusResultButton();

    if (unbounded && engine::Time::TimeSinceStart() - playStart > kMaxHeadlessSeconds) {
      err << "snowroll: play " << plays + 1 << " has not ended after " << kMaxHeadlessSeconds
          << " s of game time; stopping\n";
      stalled = true;
      break;
    }
  }

  if (!stopRecording()) return 3;

  const auto player = PlayProbe::Player();
  // Blocks of the in-game play (also after its bonus run, which has none), as the player's model
  // counted them: blocks still standing cannot tell, since the fields and their blocks are switched
  // off once the match in the arena begins.
  const int blocksPicked = current.blocksPicked;
  nlohmann::json report;
  report["scene"] = o.scene;
  report["seconds"] = Number(engine::Time::TimeSinceStart());
  report["frames"] = frames;
  report["physicsSteps"] = engine.GetTime().fixedStepCount;
  report["plays"] = plays;
  report["clearPopupAt"] = clearAt >= 0 ? Number(clearAt) : nlohmann::json(nullptr);
  const nlohmann::json fields = SnapshotFields(player);
  for (auto it = fields.begin(); it != fields.end(); ++it) report[it.key()] = it.value();
  report["blocksPicked"] = blocksPicked;
  report["stage"] = current.stageNum;
  report["result"] = current.result;
  report["bridgeSpent"] = Plain(current.bridgeSpent);
  report["highestLevel"] = current.highestLevel;
  report["seed"] = settings.seed;
  report["layout"] = firstLayout;
  if (const auto hud = PlayProbe::Hud())
    report["hud"] = {{"score", hud->score}, {"level", hud->level}, {"stage", hud->stage}, {"time", hud->time}};
  else
    report["hud"] = nullptr;
  report["sounds"] = PlayProbe::SoundStarts();
  if (const auto view = PlayProbe::PlayerViewportPoint())
    report["playerViewport"] = Vec(*view);
  else
    report["playerViewport"] = nullptr;

  if (!o.report.empty())
    if (engine::Status s = WriteText(o.report, Dump(report, 2) + "\n", out); !s) {
      err << "snowroll: cannot write the report \"" << o.report << "\": " << s.ErrorMessage() << "\n";
      return 2;
    }
  if (!o.quiet && o.report != "-") {
    std::ostringstream s;
    s << "snowroll: scene " << o.scene << ", " << Plain(engine::Time::TimeSinceStart()) << " s of play ("
      << frames << " frames, " << engine.GetTime().fixedStepCount << " physics steps)\n";
    s << "  plays ended: " << plays << "; stage " << current.stageNum << ", result " << current.result;
    if (clearAt >= 0) s << " (first at " << Plain(clearAt) << " s)";
    s << "\n";
    if (player)
      s << "  player: state " << player->state << ", score " << Plain(player->score) << ", level " << player->level
        << ", field " << player->fieldIndex << ", " << blocksPicked << " blocks picked, "
        << Plain(current.bridgeSpent) << " paid into bridges\n";
    out << s.str();
  }
  return stalled ? 4 : 0;
}

}  // namespace app
