// Atomic replace: exclusive temporary file (pid + sequence number in its name), write, fsync,
// rename, fsync of the folder. The browser's file system has no second process and no disk to
// flush, so the folder flush is skipped there.
#include "engine/platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// ".<leaf, at most 64 bytes>.snowroll-tmp.<pid>.<sequence>": hidden, in the target's folder, and
// short enough to stay one path component whatever the target's name.
constexpr std::string_view kMarker = ".snowroll-tmp.";
constexpr size_t kLeafBytesInTemporary = 64;

std::string SystemReason(int error) { return std::strerror(error); }

std::atomic<unsigned> gSequence{0};

std::string TemporaryFor(const fs::path& target) {
  const std::string leaf = target.filename().string().substr(0, kLeafBytesInTemporary);
  const std::string name = "." + leaf + std::string(kMarker) + std::to_string(static_cast<long>(getpid())) + "." +
                           std::to_string(gSequence.fetch_add(1));
  return target.has_parent_path() ? (target.parent_path() / name).string() : name;
}

Status WriteAll(int fd, std::string_view contents, const std::string& file) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return MakeError(file + ": write failed: " + SystemReason(errno));
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return {};
}

#ifndef __EMSCRIPTEN__
Status FlushFolder(const fs::path& folder, const std::string& file) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return MakeError(file + ": replaced, but its folder could not be opened to flush it: " + SystemReason(errno));
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;  // some file systems cannot
  ::close(fd);
  if (error != 0) return MakeError(file + ": replaced, but flushing its folder failed: " + SystemReason(error));
  return {};
}
#endif

// The pid in a temporary's name, or 0 when the name is not one of ours.
long PidOf(std::string_view leaf) {
  const size_t at = leaf.rfind(kMarker);
  if (leaf.empty() || leaf[0] != '.' || at == std::string_view::npos) return 0;
  std::string_view rest = leaf.substr(at + kMarker.size());
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 >= rest.size()) return 0;
  long pid = 0;
  for (size_t i = 0; i < dot; ++i) {
    if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) return 0;
    pid = pid * 10 + (rest[i] - '0');
  }
  for (size_t i = dot + 1; i < rest.size(); ++i)
    if (rest[i] < '0' || rest[i] > '9') return 0;
  return pid;
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& file, int64_t maxBytes) {
  // Plain descriptor calls: assets are read on every load (their bytes are the cache key), so a
  // read is open, fstat, one read of the whole file and close.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return MakeError(file + ": cannot open the file: " + SystemReason(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  size_t expected = 0;
  if (::fstat(fd, &info) == 0) {
    if (S_ISDIR(info.st_mode)) return MakeError(file + ": is a folder, not a file");
    if (S_ISREG(info.st_mode)) {
      if (static_cast<int64_t>(info.st_size) > maxBytes)
        return MakeError(file + ": " + std::to_string(info.st_size) + " bytes, above the limit of " +
                         std::to_string(maxBytes) + " bytes");
      expected = static_cast<size_t>(info.st_size);
    }
  }
  // A regular file is done once its size is read (one read); a short read, a file of unknown size
  // (a pipe) or one larger than the buffer reads on until the end.
  std::string text;
  text.resize(S_ISREG(info.st_mode) ? expected + 1 : 16384);
  size_t used = 0;
  for (;;) {
    const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      return MakeError(file + ": read error: " + SystemReason(errno));
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
    if (static_cast<int64_t>(used) > maxBytes)
      return MakeError(file + ": more than the limit of " + std::to_string(maxBytes) + " bytes");
    if (S_ISREG(info.st_mode) && used == expected) break;
    if (used == text.size()) text.resize(text.size() * 2);
  }
  text.resize(used);
  return text;
}

Status WriteFileAtomically(const std::string& file, std::string_view contents) {
  std::error_code ec;
  const fs::path target(file);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return MakeError(file + ": cannot create its folder: " + ec.message());
  }
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TemporaryFor(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return MakeError(file + ": cannot write (cannot create " + temp + "): " + SystemReason(errno));
  Status written = WriteAll(fd, contents, file);
  int flushError = 0;
  if (written && ::fsync(fd) != 0 && errno != EINVAL) flushError = errno;
  const int closeError = ::close(fd) != 0 ? errno : 0;
  if (!written || flushError != 0 || closeError != 0) {
    ::unlink(temp.c_str());
    if (!written) return written;
    return MakeError(file + ": write failed: " + SystemReason(flushError != 0 ? flushError : closeError));
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return MakeError(file + ": cannot replace the file: " + SystemReason(error));
  }
#ifndef __EMSCRIPTEN__
  return FlushFolder(target.parent_path(), file);
#else
  return {};
#endif
}

bool IsAtomicTemporary(std::string_view leaf) { return PidOf(leaf) != 0; }

int RemoveStaleTemporaries(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return 0;
  int removed = 0;
  const long self = static_cast<long>(getpid());
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it.depth() > 4) {
      it.disable_recursion_pending();
      continue;
    }
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const long pid = PidOf(it->path().filename().string());
    if (pid == 0 || pid == self) continue;
#ifndef __EMSCRIPTEN__
    // A writer still running (or a process we may not signal) keeps its temporary.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
#endif
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace engine
