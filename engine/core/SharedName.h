// SharedName: a text stored once however many objects carry it. Object names and tags repeat by
// the thousand (every copy of a template is called the same), so each object keeps one pointer to
// a shared, counted entry instead of a string of its own; the entry goes when its last holder does.
// Copies cost a count, never a look-up. One thread, like the objects that use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SharedName {
 public:
  SharedName() = default;  // the empty text, with no entry
  explicit SharedName(std::string_view text);
  SharedName(const SharedName& other) : _entry(other._entry) { Retain(); }
  SharedName(SharedName&& other) noexcept : _entry(other._entry) { other._entry = nullptr; }
  SharedName& operator=(const SharedName& other);
  SharedName& operator=(SharedName&& other) noexcept;
  ~SharedName() { Release(); }

  const std::string& Str() const { return _entry ? _entry->text : Empty(); }
  bool operator==(std::string_view text) const { return Str() == text; }

  // Distinct texts held at the moment (tests).
  static size_t EntryCount();

 private:
  struct Entry {
    std::string text;
    uint32_t holders = 0;
  };
  static const std::string& Empty();
  void Retain() {
    if (_entry) ++_entry->holders;
  }
  void Release();

  Entry* _entry = nullptr;
};

}  // namespace engine
