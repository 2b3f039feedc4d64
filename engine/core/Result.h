// Errors as values: loading, parsing and validation return a Result carrying either the value or a
// message that names what went wrong (file, member, what was expected). Nothing here throws.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _data(std::move(value)) {}  // NOLINT: implicit by design
  Result(Error error) : _data(std::move(error)) {}  // NOLINT

  bool Ok() const { return std::holds_alternative<T>(_data); }
  explicit operator bool() const { return Ok(); }

  T& Value() {
    assert(Ok());
    return std::get<T>(_data);
  }
  const T& Value() const {
    assert(Ok());
    return std::get<T>(_data);
  }
  T* operator->() { return &Value(); }
  T& operator*() { return Value(); }

  const std::string& ErrorMessage() const {
    assert(!Ok());
    return std::get<Error>(_data).message;
  }
  Error TakeError() const { return std::get<Error>(_data); }

 private:
  std::variant<T, Error> _data;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : _error(std::move(error)) {}  // NOLINT

  bool Ok() const { return !_error.has_value(); }
  explicit operator bool() const { return Ok(); }
  const std::string& ErrorMessage() const {
    assert(!Ok());
    return _error->message;
  }
  Error TakeError() const { return *_error; }

 private:
  std::optional<Error> _error;
};

using Status = Result<void>;

inline Error MakeError(std::string message) { return Error{std::move(message)}; }

}  // namespace engine
