// Keyboard keys the engine knows, by their place on a US layout (a backend maps its own key codes
// to these), and their names as written in input settings ("A", "Left", "Space").
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Enter, Escape, Tab, Backspace,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "A", "Alpha1", "Left", "Space"...; empty for Key::None and out-of-range values.
std::string_view KeyName(Key key);
// The key of a name (exact spelling, as KeyName gives it); nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
