// Formatting and parsing of analytics event id pieces.
#include "game/analytics/EventIdFormat.h"

#include <climits>

// Pads integers for event ids and reads decimal text back, reporting bad text as nullopt rather
// than as a partial number.
std::string EventIdFormat::D4(int value) {
  const bool negative = value < 0;
  long long magnitude = value;
  // Negated as long long because -INT_MIN does not fit in an int.
  if (negative) magnitude = -magnitude;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::optional<int> EventIdFormat::ParseDecimalInt(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text and a lone sign end here.
  if (text.empty()) return std::nullopt;
  long long magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // One past INT_MAX is let through because it is the magnitude of INT_MIN; stopping here also
    // keeps long digit strings from overflowing long long.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  const long long value = negative ? -magnitude : magnitude;
  // 2147483648 is rejected here, while -2147483648 passes.
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}
