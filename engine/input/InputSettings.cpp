// Input settings: defaults and the checked JSON reader.
#include "engine/input/InputSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// Turns the JSON text of a settings asset into a list of named input axes, or into an error that
// names the file, axis index and member at fault. LoadFile reads the text and passes it to Parse,
// which checks each axis object before adding it and stops at the first problem, so a caller gets
// complete settings or none. ReadKeys fills a key list for Parse, and Where builds the error
// prefix. The name table below has the order of GamepadAxis, since positions in it are cast to and
// from that enum.
constexpr std::string_view kAxisNames[] = {"None",        "LeftStickX",  "LeftStickY",  "RightStickX",
                                           "RightStickY", "LeftTrigger", "RightTrigger"};

// File "input.json", index 1 and member "deadZone" give "input.json: axes[1].deadZone"; the index
// counts from 0.
std::string Where(std::string_view file, size_t index, std::string_view member) {
  return std::string(file) + ": axes[" + std::to_string(index) + "]." + std::string(member);
}

// Appends the keys of one member to `out`. An absent member counts as success and leaves `out`
// untouched, so key lists are optional. An error can leave `out` partly filled; Parse then drops
// the whole axis.
Status ReadKeys(const nlohmann::json& axis, const char* member, std::vector<Key>& out, std::string_view file,
                size_t index) {
  auto it = axis.find(member);
  if (it == axis.end()) return {};
  if (!it->is_array()) return MakeError(Where(file, index, member) + ": expected an array of key names");
  for (size_t k = 0; k < it->size(); ++k) {
    const auto& v = (*it)[k];
    if (!v.is_string())
      return MakeError(Where(file, index, member) + "[" + std::to_string(k) + "]: expected a key name string");
    const std::string name = v.get<std::string>();
    auto key = KeyFromName(name);
    if (!key) return MakeError(Where(file, index, member) + ": unknown key \"" + name + "\" (e.g. \"A\", \"Left\", \"Space\")");
    out.push_back(*key);
  }
  return {};
}

}  // namespace

// Both ends of the range are checked because an enum can hold a cast integer; Count itself also
// gives an empty name.
std::string_view GamepadAxisName(GamepadAxis axis) {
  const int i = static_cast<int>(axis);
  if (i < 0 || i >= kGamepadAxisCount) return {};
  return kAxisNames[i];
}

// The pointer goes into `axes`, so adding or removing axes can leave it dangling.
const InputAxis* InputSettings::Find(std::string_view name) const {
  for (const auto& a : axes)
    if (a.name == name) return &a;
  return nullptr;
}

InputSettings InputSettings::Defaults() {
  InputSettings s;
  InputAxis h;
  h.name = "HorizontalStick";
  h.positiveKeys = {Key::Right, Key::D};
  h.negativeKeys = {Key::Left, Key::A};
  h.gamepadAxis = GamepadAxis::LeftStickX;
  InputAxis v;
  v.name = "VerticalStick";
  v.positiveKeys = {Key::Up, Key::W};
  v.negativeKeys = {Key::Down, Key::S};
  v.gamepadAxis = GamepadAxis::LeftStickY;
  // A stick pushed up reports a negative value; inverting it makes up positive, in line with the
  // Up and W keys.
  v.invert = true;
  s.axes = {h, v};
  return s;
}

Result<InputSettings> InputSettings::Parse(std::string_view text, std::string_view fileName) {
  const std::string file(fileName);
  // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
  // tested on the next line.
  auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return MakeError(file + ": not valid JSON");
  if (!doc.is_object()) return MakeError(file + ": expected a JSON object with member \"axes\"");
  if (auto t = doc.find("$type"); t != doc.end() && !(t->is_string() && t->get<std::string>() == "InputSettings"))
    return MakeError(file + ": $type: expected \"InputSettings\"");
  auto axesIt = doc.find("axes");
  if (axesIt == doc.end() || !axesIt->is_array()) return MakeError(file + ": axes: expected an array of axes");

  InputSettings settings;
  for (size_t i = 0; i < axesIt->size(); ++i) {
    const auto& a = (*axesIt)[i];
    if (!a.is_object()) return MakeError(file + ": axes[" + std::to_string(i) + "]: expected an object");
    InputAxis axis;
    // Unknown members are refused, so a misspelling such as "deadzone" gives an error instead of
    // silently leaving the default in place.
    for (auto it = a.begin(); it != a.end(); ++it) {
      const std::string& k = it.key();
      if (k != "name" && k != "positiveKeys" && k != "negativeKeys" && k != "gamepadAxis" && k != "invert" &&
          k != "deadZone")
        return MakeError(Where(file, i, k) + ": unknown member (expected name, positiveKeys, negativeKeys, "
                                             "gamepadAxis, invert, deadZone)");
    }
    auto name = a.find("name");
    if (name == a.end() || !name->is_string() || name->get<std::string>().empty())
      return MakeError(Where(file, i, "name") + ": expected a non-empty string");
    axis.name = name->get<std::string>();
    // `settings` holds just the axes before this one, so the error points at the second
    // definition.
    if (settings.Find(axis.name)) return MakeError(Where(file, i, "name") + ": axis \"" + axis.name + "\" defined twice");
    if (auto s = ReadKeys(a, "positiveKeys", axis.positiveKeys, file, i); !s) return s.TakeError();
    if (auto s = ReadKeys(a, "negativeKeys", axis.negativeKeys, file, i); !s) return s.TakeError();
    if (auto g = a.find("gamepadAxis"); g != a.end()) {
      if (!g->is_string()) return MakeError(Where(file, i, "gamepadAxis") + ": expected a string");
      const std::string v = g->get<std::string>();
      bool found = false;
      for (int n = 0; n < kGamepadAxisCount; ++n)
        if (kAxisNames[n] == v) {
          axis.gamepadAxis = static_cast<GamepadAxis>(n);
          found = true;
        }
      // The flag is needed because "None" is a valid name and equals the default value.
      if (!found)
        return MakeError(Where(file, i, "gamepadAxis") + ": unknown axis \"" + v +
                         "\" (expected None, LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger)");
    }
    if (auto v = a.find("invert"); v != a.end()) {
      if (!v->is_boolean()) return MakeError(Where(file, i, "invert") + ": expected true or false");
      axis.invert = v->get<bool>();
    }
    if (auto v = a.find("deadZone"); v != a.end()) {
      if (!v->is_number()) return MakeError(Where(file, i, "deadZone") + ": expected a number in [0, 1)");
      const double d = v->get<double>();
      if (!(d >= 0.0 && d < 1.0)) return MakeError(Where(file, i, "deadZone") + ": expected a number in [0, 1)");
      axis.deadZone = static_cast<float>(d);
    }
    settings.axes.push_back(std::move(axis));
  }
  return settings;
}

Result<InputSettings> InputSettings::LoadFile(const std::string& path) {
  Result<std::string> text = ReadWholeFile(path);
  if (!text) return text.TakeError();
  return Parse(text.Value(), path);
}

}  // namespace engine
