// Atomic writes on real files: a failed write keeps the old file and says why in the system's words,
// no temporary is left, and the temporaries of writers that died are cleared while a live writer's
// are kept. Reading refuses files over the limit before reading them.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<std::string> Leaves(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The pid of a process that has ended (started, waited for).
long DeadPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<long>(child);
}

TEST(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesOnlyIt) {
  TempDir dir;
  const std::string file = (dir.Path() / "deep/folder/state.json").string();
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(100000, 'a')).Ok());
  ASSERT_TRUE(engine::WriteFileAtomically(file, "short").Ok());
  EXPECT_EQ(TempDir::Read(file), "short");
  EXPECT_EQ(Leaves(dir.Path() / "deep/folder"), std::vector<std::string>{"state.json"});
}

TEST(AtomicFileTest, TemporaryStaysOneShortPathComponentForALongName) {
  TempDir dir;
  const std::string leaf(250, 'n');  // a temporary named <leaf>.tmp would exceed 255 bytes
  const std::string file = (dir.Path() / leaf).string();
  ASSERT_TRUE(engine::WriteFileAtomically(file, "x").Ok());
  EXPECT_EQ(TempDir::Read(file), "x");
}

TEST(AtomicFileTest, FailedWritesKeepTheOldFileAndGiveTheSystemsReason) {
  TempDir dir;
  const std::string file = (dir.Path() / "state.json").string();
  ASSERT_TRUE(engine::WriteFileAtomically(file, "old").Ok());

  // A file-size limit makes the write itself fail (root included): "File too large".
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  engine::Status tooLarge = engine::WriteFileAtomically(file, std::string(8192, 'b'));
  setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_FALSE(tooLarge.Ok());
  EXPECT_NE(tooLarge.ErrorMessage().find("File too large"), std::string::npos) << tooLarge.ErrorMessage();
  EXPECT_EQ(TempDir::Read(file), "old");
  EXPECT_EQ(Leaves(dir.Path()), std::vector<std::string>{"state.json"});

  // A folder that is not empty where the file goes: the rename fails, nothing is left behind.
  dir.Write("taken/inside", "x");
  engine::Status taken = engine::WriteFileAtomically((dir.Path() / "taken").string(), "new");
  ASSERT_FALSE(taken.Ok());
  EXPECT_NE(taken.ErrorMessage().find("cannot replace the file: "), std::string::npos) << taken.ErrorMessage();
  EXPECT_EQ(taken.ErrorMessage().find("Success"), std::string::npos) << taken.ErrorMessage();
  EXPECT_EQ(Leaves(dir.Path()), (std::vector<std::string>{"state.json", "taken"}));

  // A file where a folder should be.
  engine::Status noFolder = engine::WriteFileAtomically((dir.Path() / "state.json/child").string(), "x");
  ASSERT_FALSE(noFolder.Ok());
  EXPECT_EQ(noFolder.ErrorMessage().find("Success"), std::string::npos) << noFolder.ErrorMessage();
}

TEST(AtomicFileTest, StaleTemporariesOfEndedWritersAreRemovedOthersKept) {
  TempDir dir;
  const long dead = DeadPid();
  const std::string deadName = ".prefs.json.snowroll-tmp." + std::to_string(dead) + ".3";
  const std::string liveName = ".prefs.json.snowroll-tmp." + std::to_string(static_cast<long>(getppid())) + ".0";
  const struct {
    std::string relative;
    bool removed;
  } cases[] = {
      {deadName, true},
      {"ResourcesOutside/Json/" + deadName, true},   // below the folder too
      {liveName, false},                             // its writer still runs
      {"prefs.json.tmp", false},                     // not a name of ours
      {".x.snowroll-tmp.12ab.1", false},             // not a pid
      {".x.snowroll-tmp." + std::to_string(dead), false},  // no sequence number
      {"prefs.json", false},
  };
  for (const auto& c : cases) dir.Write(c.relative, "t");
  int expected = 0;
  for (const auto& c : cases) expected += c.removed ? 1 : 0;
  EXPECT_EQ(engine::RemoveStaleTemporaries(dir.Str()), expected);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.Path() / c.relative), !c.removed) << c.relative;
  EXPECT_EQ(engine::RemoveStaleTemporaries((dir.Path() / "missing").string()), 0);
}

TEST(AtomicFileTest, ReadingRefusesAFileOverTheLimitBeforeReadingIt) {
  TempDir dir;
  const std::string file = dir.Write("f", std::string(1000, 'z')).string();
  const struct {
    int64_t limit;
    bool ok;
  } cases[] = {{1000, true}, {999, false}, {10, false}, {0, false}};
  for (const auto& c : cases) {
    engine::Result<std::string> r = engine::ReadWholeFile(file, c.limit);
    EXPECT_EQ(r.Ok(), c.ok) << c.limit;
    if (!r.Ok()) {
      EXPECT_NE(r.ErrorMessage().find(file), std::string::npos) << r.ErrorMessage();
      EXPECT_NE(r.ErrorMessage().find("limit of " + std::to_string(c.limit)), std::string::npos) << r.ErrorMessage();
    }
  }
  engine::Result<std::string> missing = engine::ReadWholeFile(file + "-missing");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("No such file or directory"), std::string::npos) << missing.ErrorMessage();
}

// Every byte comes back, whatever the size: empty, one byte, around the first buffer's end, larger
// than it; and a file whose size is not known up front (/proc reports 0) is read to its end.
TEST(AtomicFileTest, ReadingGivesEveryByteOfAnySize) {
  TempDir dir;
  for (const size_t size : {size_t{0}, size_t{1}, size_t{16383}, size_t{16384}, size_t{16385}, size_t{200000}}) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
    const std::string file = dir.Write("f" + std::to_string(size), text).string();
    engine::Result<std::string> r = engine::ReadWholeFile(file);
    ASSERT_TRUE(r.Ok()) << size << ": " << r.ErrorMessage();
    EXPECT_EQ(r.Value(), text) << size;
  }
  engine::Result<std::string> folder = engine::ReadWholeFile(dir.Str());
  ASSERT_FALSE(folder.Ok());
  EXPECT_NE(folder.ErrorMessage().find("is a folder"), std::string::npos) << folder.ErrorMessage();
#ifdef __linux__
  engine::Result<std::string> proc = engine::ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(proc.Ok()) << proc.ErrorMessage();
  EXPECT_NE(proc.Value().find("Name:"), std::string::npos);
  EXPECT_NE(proc.Value().find("Pid:"), std::string::npos) << "read past the first line";
#endif
}

}  // namespace
