// LogValue: the text form of one value handed to a logging front (numbers, text, vectors, scene
// objects by name); an empty element (nullptr) gives empty text. Numbers also keep their value, so
// the composite formatting ("{0} of {1}", "{0:F2}", "{0,5}") the fronts' formatted operations use
// can apply a format to them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

namespace engine {
class Object;
}

class LogValue {
 public:
  LogValue(std::nullptr_t) {}  // NOLINT: implicit, so argument lists read naturally
  LogValue(const char* text) : _text(text ? text : "") {}  // NOLINT
  LogValue(std::string_view text) : _text(text) {}  // NOLINT
  LogValue(const std::string& text) : _text(text) {}  // NOLINT
  LogValue(bool value) : _text(value ? "True" : "False") {}  // NOLINT
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool> &&
                                          !std::is_same_v<I, char>, int> = 0>
  LogValue(I value)  // NOLINT
      : _text(std::to_string(value)), _kind(std::is_signed_v<I> ? Kind::Signed : Kind::Unsigned),
        _bits(static_cast<int>(sizeof(I) * 8)) {
    if constexpr (std::is_signed_v<I>)
      _signed = value;
    else
      _unsigned = value;
  }
  LogValue(char value) : _text(1, value) {}  // NOLINT
  LogValue(float value);  // NOLINT
  LogValue(double value);  // NOLINT
  LogValue(const glm::vec2& value);  // NOLINT
  LogValue(const glm::vec3& value);  // NOLINT
  LogValue(const engine::Object* object);  // NOLINT: its name; a destroyed/empty one gives ""

  const std::string& Text() const { return _text; }
  // The text under a format string: standard numeric formats (F, N, D, X, E, P, G, R, C with an
  // optional precision, "F2", "D4") and custom patterns of 0, #, '.', ',' and '%' ("00", "0.0#").
  // Non-numbers ignore the format; a format that does not apply gives the plain text.
  std::string Formatted(std::string_view format) const;

  // The shortest decimal text that reads back as the same number ("0.1", "3", "-2.5", "NaN").
  static std::string Number(double value, int maxDigits);

 private:
  enum class Kind { Text, Signed, Unsigned, Real };
  std::string _text;
  Kind _kind = Kind::Text;
  int _bits = 0;  // width of an integer's type (hexadecimal of negatives)
  long long _signed = 0;
  unsigned long long _unsigned = 0;
  double _real = 0;
  int _realDigits = 17;  // significant digits that read the value back (9 for float)
};

// Composite formatting: "{index[,alignment][:format]}" replaced by the text of that argument under
// its format (LogValue::Formatted), padded with spaces to the alignment's width (positive: on the
// left, negative: on the right); "{{" and "}}" give single braces. A placeholder without an
// argument, or not of that form, stays as written.
std::string FormatComposite(std::string_view format, std::initializer_list<LogValue> args);

// The text forms joined with ", ".
std::string JoinLogValues(std::initializer_list<LogValue> args);
