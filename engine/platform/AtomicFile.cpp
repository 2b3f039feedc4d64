// Atomic replace by temp file + rename (rename is atomic within one file system).
#include "engine/platform/AtomicFile.h"

#include <cstdio>
#include <filesystem>

namespace engine {

Result<std::string> ReadWholeFile(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return MakeError(file + ": cannot open the file");
  std::string text;
  char buffer[16384];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  // fread returns 0 both at the end of the file and on an error, so the error flag decides, and it
  // must be read before the stream is closed.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return MakeError(file + ": read error");
  return text;
}

Status WriteFileAtomically(const std::string& file, std::string_view contents) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(file);
  // A failure here is not reported on its own, since opening the temporary file then fails and
  // returns the error.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = file + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return MakeError(file + ": cannot write (cannot create " + temp + ")");
  // Buffered data may fail to reach the file only at flush or close, so all three results count.
  // They are taken separately so that the stream is closed even after a failed write.
  const bool written = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  const bool flushed = std::fflush(f) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    fs::remove(temp, ec);
    return MakeError(file + ": write failed");
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return MakeError(file + ": cannot replace the file: " + ec.message());
  }
  return {};
}

}  // namespace engine
