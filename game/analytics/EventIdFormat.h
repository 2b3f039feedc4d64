// Pieces of analytics event ids: integers padded to at least four digits with the minus sign in
// front of the digits (-5 -> "-0005", 12345 stays "12345"), and decimal integers read back strictly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EventIdFormat {
 public:
  static std::string D4(int value);
  // Optional surrounding spaces, an optional sign, then decimal digits that fit in an int.
  static std::optional<int> ParseDecimalInt(std::string_view text);
};
