// Values made from a file's bytes (a parsed document, a decoded sound), shared by every engine in
// the process so that a second engine, or a scene started again, does not parse the same file
// again. A value is handed out again only for the same file with byte-for-byte the same content:
// the file is read on every request (cheap next to parsing) and compared with the bytes the value
// was made from, so an edited file is always made anew. Only values that nobody changes belong
// here (a const tree, a clip without setters): every holder of the same file shares one value.
// Errors are never kept. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Result.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

template <class Value>
class FileCache {
 public:
  // Past this many bytes of kept files, the cache starts over (a long session of edited files).
  static constexpr size_t kMaxKeptBytes = 32u * 1024u * 1024u;

  // The value for `file`, made by `make(bytes)` (a Result<Value>) unless the file's bytes are those
  // the kept value was made from. A file larger than `maxBytes` is refused before it is read.
  template <class Make>
  static Result<Value> Get(const std::string& file, int64_t maxBytes, Make&& make) {
    Result<std::string> bytes = ReadWholeFile(file, maxBytes);
    if (!bytes) return bytes.TakeError();
    State& state = Shared();
    {
      std::lock_guard<std::mutex> lock(state.mutex);
      if (auto it = state.entries.find(file); it != state.entries.end() && it->second.bytes == bytes.Value())
        return it->second.value;
    }
    Result<Value> made = make(bytes.Value());
    if (!made) return made;
    std::lock_guard<std::mutex> lock(state.mutex);
    if (auto it = state.entries.find(file); it != state.entries.end()) {
      state.keptBytes -= it->second.bytes.size();
      state.entries.erase(it);
    }
    if (state.keptBytes + bytes->size() > kMaxKeptBytes) {
      state.entries.clear();
      state.keptBytes = 0;
    }
    state.keptBytes += bytes->size();
    state.entries.emplace(file, Entry{std::move(bytes.Value()), made.Value()});
    return made;
  }

  // Forgets every kept value (holders keep theirs).
  static void Clear() {
    State& state = Shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.entries.clear();
    state.keptBytes = 0;
  }

 private:
  struct Entry {
    std::string bytes;
    Value value;
  };
  struct State {
    std::mutex mutex;
    std::map<std::string, Entry> entries;
    size_t keptBytes = 0;
  };
  static State& Shared() {
    static State state;
    return state;
  }
};

}  // namespace engine
