// Key names for input settings and logs.
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

// Holds the spelling of the keys and looks it up in both directions, by index in KeyName and by
// linear search in KeyFromName. Entries must stand in the order of the Key enum, since the enum
// value is the index: Key::Alpha1 is 28 and reads kNames[28].
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Enter", "Escape", "Tab", "Backspace",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

}  // namespace

std::string_view KeyName(Key key) {
  const int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return {};
  return kNames[i];
}

// The search starts at 1, so Key::None is never an answer; "left" finds nothing, "Left" does.
std::optional<Key> KeyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (int i = 1; i < kKeyCount; ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
