// Command-line parsing: every option checked, errors name the option and the value.
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// Turns the argument list into one Options value, or into an error for the first thing wrong. The
// loop reads an option, lets it take the following argument when it needs one and moves on, so
// options may come in any order; a repeated one overwrites its earlier value, except overrides,
// which add up. Numeric text passes a strict converter and a range test before it is cast. The
// rule that involves two options waits until the loop has ended.
std::optional<double> ToDouble(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  // A successful strtod leaves errno as it was, so without this reset an older error would look
  // like a range error here.
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // Text after the number, as in "5s", leaves end short of the terminator, and text with no number
  // leaves it at the start; both fail. strtod also reads "inf" and "nan", which the isfinite test
  // turns away.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> ToLong(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return v;
}

}  // namespace

engine::Result<Override> SplitOverride(const std::string& assignment) {
  const size_t dot = assignment.find('.');
  const size_t eq = assignment.find('=');
  // The last test covers an empty field ("A.=1": 2 >= 2) and a dot that occurs only in the value
  // ("A=1.5": 4 >= 1).
  if (dot == std::string::npos || eq == std::string::npos || dot == 0 || dot + 1 >= eq)
    return engine::MakeError("--set: \"" + assignment + "\" is not of the form Asset.Field=VALUE");
  // The first dot and the first equals sign split the text, so later ones stay in the field or
  // value. "Ball.Speed=1.5" has them at 4 and 10: asset "Ball", field of 10 - 4 - 1 = 5 characters
  // "Speed", value "1.5".
  return Override{assignment.substr(0, dot), assignment.substr(dot + 1, eq - dot - 1), assignment.substr(eq + 1)};
}

// The defaults and limits are typed into the text, so a change to kMaxHeadlessSeconds or to a
// default in Options has to be repeated here.
const char* Usage() {
  return "usage: snowroll [options]\n"
         "  --headless            run without a window (fixed 1/60 s frames, no sound)\n"
         "  --scene NAME          scene to start (default Ingame; also Goal, RoadSample)\n"
         "  --seconds S           game seconds to run (headless; default: until the clear popup, at most 600)\n"
         "  --until-clear         stop when the clear popup opens\n"
         "  --plays N             press the end-of-play popups' buttons (a win goes on through its bonus\n"
         "                        run); stop after N plays\n"
         "  --stage N             store stage N as the stage to play before the scene starts\n"
         "  --seed N              seed of the global random generator (default: from the clock)\n"
         "  --data-dir DIR        application data folder (recordings under DIR/ResourcesOutside/Json)\n"
         "  --assets DIR          built-in asset folder\n"
         "  --set Asset.Field=V   override a data asset field before the scene starts (repeatable)\n"
         "  --replay NAME         player 1 replays the recording NAME\n"
         "  --record NAME         record every character's input under the base name NAME\n"
         "  --report FILE         write a JSON summary of the run (- for standard output)\n"
         "  --trace FILE          write one JSON line per physics step\n"
         "  --input MODE          headless player input: scene (default), forward, random, bot\n"
         "  --quiet               no summary on standard output\n"
         "  --screenshot FILE     render --frames N frames and write a PNG (--input, --replay and\n"
         "                        --plays play on as they do headless)\n"
         "  --frames N            frames before the screenshot (default 60)\n"
         "  --help                this text\n";
}

// Help does not end the parsing: a bad option after it still gives an error, and the caller then
// never sees the help flag.
engine::Result<Options> ParseOptions(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](const std::string& what) { return engine::MakeError(what); };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value, so the loop's own increment lands on the next option. The
    // argument is taken whatever it looks like, which lets "--plays -3" reach the range test and
    // be quoted in its error.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--until-clear") {
      o.untilClear = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (a == "--seconds") {
      if (!value(v)) return fail("--seconds needs a number of seconds");
      auto d = ToDouble(v);
      // The empty optional must be tested first, since the comparisons read through it. Both ends
      // are allowed.
      if (!d || *d < 0 || *d > 1e6) return fail("--seconds: \"" + v + "\" is not a number of seconds from 0 to 1000000");
      o.seconds = *d;
    } else if (a == "--plays") {
      if (!value(v)) return fail("--plays needs a count");
      auto n = ToLong(v);
      if (!n || *n < 1 || *n > 1000000) return fail("--plays: \"" + v + "\" is not a count from 1 to 1000000");
      o.plays = static_cast<int>(*n);
    } else if (a == "--stage") {
      if (!value(v)) return fail("--stage needs a stage number");
      auto n = ToLong(v);
      if (!n || *n < 1 || *n > 1000000) return fail("--stage: \"" + v + "\" is not a stage number from 1 to 1000000");
      o.stage = static_cast<int>(*n);
    } else if (a == "--seed") {
      if (!value(v)) return fail("--seed needs a number");
      auto n = ToLong(v);
      // The limit is the largest 32-bit unsigned value, so the cast below keeps the number intact.
      if (!n || *n < 0 || *n > 4294967295LL) return fail("--seed: \"" + v + "\" is not a number from 0 to 4294967295");
      o.seed = static_cast<unsigned>(*n);
    } else if (a == "--data-dir") {
      // Written straight into the result, which is dropped as a whole on failure. An empty value
      // is refused because an empty string marks the option as not given.
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
    } else if (a == "--set") {
      if (!value(v)) return fail("--set needs Asset.Field=VALUE");
      // Only the form is tested here; the parts are thrown away and the whole assignment is
      // stored, in command-line order.
      if (engine::Result<Override> parts = SplitOverride(v); !parts) return parts.TakeError();
      o.sets.push_back(v);
    } else if (a == "--replay") {
      if (!value(o.replay) || o.replay.empty()) return fail("--replay needs a recording name");
    } else if (a == "--record") {
      if (!value(o.record) || o.record.empty()) return fail("--record needs a base name");
    } else if (a == "--report") {
      if (!value(o.report) || o.report.empty()) return fail("--report needs a file or -");
    } else if (a == "--trace") {
      if (!value(o.trace) || o.trace.empty()) return fail("--trace needs a file");
    } else if (a == "--input") {
      if (!value(v)) return fail("--input needs scene, forward, random or bot");
      if (v == "scene") o.input = InputMode::Scene;
      else if (v == "forward") o.input = InputMode::Forward;
      else if (v == "random") o.input = InputMode::Random;
      else if (v == "bot") o.input = InputMode::Bot;
      else return fail("--input: \"" + v + "\" is not one of scene, forward, random, bot");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
    } else if (a == "--frames") {
      if (!value(v)) return fail("--frames needs a count");
      auto n = ToLong(v);
      if (!n || *n < 1 || *n > 100000) return fail("--frames: \"" + v + "\" is not a count from 1 to 100000");
      o.frames = static_cast<int>(*n);
    } else {
      return fail("unknown option \"" + a + "\"");
    }
  }
  // Checked after the loop so that it holds whichever of the two options came first.
  if (!o.replay.empty() && !o.record.empty() && o.replay == o.record)
    return fail("--replay and --record name the same recording \"" + o.replay + "\"");
  return o;
}

}  // namespace app
