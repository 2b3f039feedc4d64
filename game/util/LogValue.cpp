// Text forms of logged values and the composite formatting of the logging fronts.
#include "game/util/LogValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Object.h"

// Converts values to text once, when a LogValue is constructed, and later pastes those finished
// texts into larger messages. Floating-point constructors go through Number, which tries growing
// precision until the text reads back as the same value. FormatComposite and JoinLogValues only
// read the stored texts, so they need no knowledge of the original types.
std::string LogValue::Number(double value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // 17 significant digits read back as any double, so more are never needed (and the buffer
  // stays large enough for every form).
  if (maxDigits > 17) maxDigits = 17;
  char buffer[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    const double back = std::strtod(buffer, nullptr);
    // A limit of 9 or less compares in float precision. 0.1f widened to double is about
    // 0.10000000149, yet "0.1" already matches it as a float; a double comparison would go on
    // adding digits.
    const bool same = maxDigits <= 9 ? static_cast<float>(back) == static_cast<float>(value) : back == value;
    if (same) return buffer;
  }
  // Reached when the limit is too small for an exact match: 0.123 with a limit of 2 gives "0.12".
  std::snprintf(buffer, sizeof buffer, "%.*g", maxDigits, value);
  return buffer;
}

LogValue::LogValue(float value) : _text(Number(value, 9)) {}
LogValue::LogValue(double value) : _text(Number(value, 17)) {}

LogValue::LogValue(const glm::vec2& v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  _text = buffer;
}

LogValue::LogValue(const glm::vec3& v) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  _text = buffer;
}

LogValue::LogValue(const engine::Object* object) {
  if (object != nullptr && engine::Object::Find(object->Id()) == object) _text = object->Name();
}

std::string FormatComposite(std::string_view format, std::initializer_list<LogValue> args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and uses no
    // argument.
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c == '{') {
      const size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        size_t digitsEnd = 0;
        while (digitsEnd < inside.size() && inside[digitsEnd] >= '0' && inside[digitsEnd] <= '9') ++digitsEnd;
        // For "{1,5:F2}" the digit run is "1" and a comma follows, so argument 1 is used. "{}" and
        // "{x}" have no leading digits and are copied literally.
        const bool wellFormed = digitsEnd > 0 && (digitsEnd == inside.size() || inside[digitsEnd] == ',' ||
                                                  inside[digitsEnd] == ':');
        if (wellFormed) {
          const size_t index = std::strtoul(std::string(inside.substr(0, digitsEnd)).c_str(), nullptr, 10);
          if (index < args.size()) {
            // The inserted text is not scanned again, so braces inside an argument stay as they
            // are.
            out += (args.begin() + index)->Text();
            i = close + 1;
            continue;
          }
        }
      }
    }
    out += c;
    ++i;
  }
  return out;
}

std::string JoinLogValues(std::initializer_list<LogValue> args) {
  std::string out;
  bool first = true;
  for (const LogValue& v : args) {
    // A flag rather than a test for empty output keeps the separator after an empty first element:
    // nullptr and "b" give ", b".
    if (!first) out += ", ";
    out += v.Text();
    first = false;
  }
  return out;
}
