/*
 * Keeps one counted entry per distinct text in a process-wide table; the holder that brings the
 * count to zero erases and deletes it. Empty text gets no entry, so a null pointer stands for it.
 */
#include "engine/core/SharedName.h"

#include <unordered_map>

namespace engine {
namespace {
// Entries by their text (the key views the entry's own string). Never destroyed: objects that
// outlive static destruction still release their names safely.
std::unordered_map<std::string_view, void*>& Entries() {
  static auto* entries = new std::unordered_map<std::string_view, void*>();
  return *entries;
}
}  // namespace

const std::string& SharedName::Empty() {
  static const std::string* empty = new std::string();
  return *empty;
}

SharedName::SharedName(std::string_view text) {
  if (text.empty()) return;
  auto& entries = Entries();
  if (auto it = entries.find(text); it != entries.end()) {
    _entry = static_cast<Entry*>(it->second);
  } else {
    _entry = new Entry{std::string(text), 0};
    // The key must view the entry's own string, as the caller's text may be gone before the entry
    // is.
    entries.emplace(std::string_view(_entry->text), _entry);
  }
  ++_entry->holders;
}

SharedName& SharedName::operator=(const SharedName& other) {
  if (_entry != other._entry) {
    Entry* previous = _entry;
    _entry = other._entry;
    Retain();
    if (previous && --previous->holders == 0) {
      // Erase comes before delete because the table's key views the text inside the entry.
      Entries().erase(std::string_view(previous->text));
      delete previous;
    }
  }
  return *this;
}

SharedName& SharedName::operator=(SharedName&& other) noexcept {
  // Without this test a self-move would release its own entry and end up empty.
  if (this != &other) {
    Release();
    _entry = other._entry;
    other._entry = nullptr;
  }
  return *this;
}

void SharedName::Release() {
  if (!_entry) return;
  if (--_entry->holders == 0) {
    Entries().erase(std::string_view(_entry->text));
    delete _entry;
  }
  _entry = nullptr;
}

size_t SharedName::EntryCount() { return Entries().size(); }

}  // namespace engine
