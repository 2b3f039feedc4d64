// LogValue: the text form of one value handed to a logging front (numbers, text, vectors, scene
// objects by name); an empty element (nullptr) gives empty text. Also the composite formatting
// ("{0} of {1}") the fronts' formatted operations use.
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
  LogValue(I value) : _text(std::to_string(value)) {}  // NOLINT
  LogValue(char value) : _text(1, value) {}  // NOLINT
  LogValue(float value);  // NOLINT
  LogValue(double value);  // NOLINT
  LogValue(const glm::vec2& value);  // NOLINT
  LogValue(const glm::vec3& value);  // NOLINT
  LogValue(const engine::Object* object);  // NOLINT: its name; a destroyed/empty one gives ""

  const std::string& Text() const { return _text; }

  // The shortest decimal text that reads back as the same number ("0.1", "3", "-2.5", "NaN").
  static std::string Number(double value, int maxDigits);

 private:
  std::string _text;
};

// Composite formatting: "{0}", "{1}" ... replaced by the text of that argument (an alignment or
// format part after ',' or ':' is accepted and ignored); "{{" and "}}" give single braces. A
// placeholder without an argument stays as written.
std::string FormatComposite(std::string_view format, std::initializer_list<LogValue> args);

// The text forms joined with ", ".
std::string JoinLogValues(std::initializer_list<LogValue> args);
