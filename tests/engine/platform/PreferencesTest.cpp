// The preference store on real files: values survive a restart, writes replace the file whole,
// a corrupt file is kept aside and reported once, two processes writing at once never corrupt it;
// and the data path's default and override.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// Runs the preference store on a real file in a temporary folder and checks mostly through a
// second store opened on the same path, which knows only what reached the disk. SetUp sends log
// output into `lines`, so tests can assert how often and why the store complained; TearDown
// detaches the sink because it captures the fixture. Some tests change process-wide state
// (file-size limit, environment variables) and put it back themselves. The data path test at the
// end uses no fixture and switches folders through engines and the environment.
class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  void TearDown() override {
    engine::Log::SetSink({});
  }
  std::string File() const { return Preferences::FileIn(dir.Str()); }
  // Sorted because directory iteration has no fixed order; a temporary left behind shows up as an
  // extra name in the comparison.
  std::vector<std::string> Leaves() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.Path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  testing_support::TempDir dir;
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  {
    // The inner scope ends this store before the next one opens the file, so nothing can be
    // carried over in memory.
    Preferences p(File());
    EXPECT_FALSE(p.HasKey("best"));
    EXPECT_EQ(p.GetInt("best", -1), -1);
    p.SetInt("best", 1200);
    p.SetInt("stage", -3);
    p.SetString("name", "snow \"man\"");
    p.SetString("gone", "x");
    p.DeleteKey("gone");
  }
  Preferences again(File());
  EXPECT_EQ(again.GetInt("best"), 1200);
  EXPECT_EQ(again.GetInt("stage"), -3);
  EXPECT_EQ(again.GetString("name"), "snow \"man\"");
  EXPECT_FALSE(again.HasKey("gone"));
  // A key of the other kind reads as missing.
  EXPECT_EQ(again.GetInt("name", 5), 5);
  EXPECT_EQ(again.GetString("best", "none"), "none");
  again.DeleteAll();
  // Opened while `again` is still alive, so the deletion must already be in the file without
  // waiting for a destructor.
  EXPECT_FALSE(Preferences(File()).HasKey("best"));
  // Missing keys and keys of the other kind are ordinary reads and must not be logged.
  EXPECT_TRUE(lines.empty());
}

TEST_F(PreferencesTest, EnginesStoreFollowsTheDataPath) {
  engine::Engine engine;
  engine::DataPath& dataPath = engine.Of<engine::DataPath>();
  dataPath.Set(dir.Str() + "/one");
  Preferences::Of(engine).SetInt("level", 4);
  dataPath.Set(dir.Str() + "/two");
  // The store is fetched anew after each change of path: "two" starts empty, and going back to
  // "one" finds the 4 again.
  EXPECT_FALSE(Preferences::Of(engine).HasKey("level"));
  dataPath.Set(dir.Str() + "/one");
  EXPECT_EQ(Preferences::Of(engine).GetInt("level"), 4);
  EXPECT_TRUE(fs::exists(dir.Str() + "/one/preferences.json"));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsReportedOnceWithTheReason) {
  Preferences p(File());
  p.SetInt("coins", 10);
  EXPECT_EQ(Leaves(), std::vector<std::string>{"preferences.json"});
  const std::string before = testing_support::TempDir::Read(File());
  auto parsed = nlohmann::json::parse(before, nullptr, false);
  ASSERT_TRUE(parsed.is_object());
  EXPECT_EQ(parsed["coins"], 10);

  // A file-size limit below the new contents: every write fails, the file in place stays whole.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. The old contents
  // plus 8 bytes still fit; the 4096-character name cannot.
  small.rlim_cur = before.size() + 8;
  setrlimit(RLIMIT_FSIZE, &small);
  p.SetString("name", std::string(4096, 'x'));
  // Going from 10 to 12 alone would fit the limit. It fails too because the store still holds the
  // long name and writes its whole state.
  p.SetInt("coins", 12);
  // The result is kept and judged after the limit is lifted, since the limit also applies to test
  // output redirected to a file.
  const bool saved12 = p.Save().Ok();
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(saved12);
  EXPECT_EQ(testing_support::TempDir::Read(File()), before);
  EXPECT_EQ(Leaves(), std::vector<std::string>{"preferences.json"});
  size_t errors = 0;
  for (auto& [level, line] : lines)
    if (level == engine::LogLevel::Error) {
      ++errors;
      EXPECT_NE(line.find("File too large"), std::string::npos) << line;
    }
  EXPECT_EQ(errors, 1u);  // one report, not one per change
  // Once writing works again, the next change reaches the disk and a fresh store sees it.
  p.SetInt("coins", 13);
  EXPECT_EQ(Preferences(File()).GetInt("coins"), 13);
}

// Two real processes write one preference file 100 times each while this one reads it: every read,
// and the file at the end, is one writer's whole state (the last writer's at the end).
TEST_F(PreferencesTest, TwoProcessesWritingNeverLeaveACorruptOrMixedFile) {
  constexpr int kWrites = 100;
  // Lengths run from 500 to 4163 in steps of 37, so a torn value would most likely have a length
  // that no write produced.
  auto lengthOf = [](int n) { return static_cast<size_t>(500 + 37 * n); };
  // Runs only in a forked child and never returns: _exit skips destructors, so the child does not
  // delete the temporary folder the parent still uses.
  auto writer = [&](char letter) {
    engine::Log::SetSink({});
    int failures = 0;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { failures += level == engine::LogLevel::Error; });
    Preferences p(File());
    // Drops whatever the other writer had stored when this one loaded the file. "who" is set
    // before "v", so a state with "v" must also name its writer.
    p.DeleteAll();
    p.SetString("who", std::string(1, letter));
    for (int n = 0; n < kWrites; ++n) {
      p.SetString("v", std::string(lengthOf(n), letter));
      p.SetInt("n", n);
    }
    _exit(failures == 0 && p.Save().Ok() ? 0 : 1);
  };
  // Checks one read of the file; "" when it is whole and one writer's.
  auto problem = [&](const std::string& text) -> std::string {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return "not a whole JSON object: " + text.substr(0, 200);
    // A writer that has cleared the file but not yet set "v" leaves a valid state.
    if (!json.contains("v")) return {};
    if (!json.contains("who") || !json["who"].is_string() || !json["v"].is_string()) return "mixed keys";
    const std::string who = json["who"], v = json["v"];
    // "who" is a single letter, so one character from the other writer is enough to be found here.
    if (v.find_first_not_of(who) != std::string::npos) return "a value of the other writer";
    bool knownLength = false;
    for (int n = 0; n < kWrites; ++n) knownLength = knownLength || v.size() == lengthOf(n);
    return knownLength ? std::string() : "a value of unknown length " + std::to_string(v.size());
  };

  const pid_t a = fork();
  if (a == 0) writer('a');
  const pid_t b = fork();
  if (b == 0) writer('b');
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  int reads = 0, statusA = -1, statusB = -1;
  std::string firstProblem;
  // -1 marks a child that has not been reaped. WNOHANG keeps the loop reading while the writers
  // run instead of blocking on them.
  while (statusA == -1 || statusB == -1) {
    int status = 0;
    if (statusA == -1 && waitpid(a, &status, WNOHANG) == a) statusA = status;
    if (statusB == -1 && waitpid(b, &status, WNOHANG) == b) statusB = status;
    std::error_code ec;
    if (!fs::exists(File(), ec)) continue;
    const std::string text = testing_support::TempDir::Read(File());
    ++reads;
    // Only the first problem is kept and the loop goes on, so both children are still reaped.
    if (const std::string p = problem(text); !p.empty() && firstProblem.empty()) firstProblem = p;
  }
  EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << "writer a failed";
  EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << "writer b failed";
  EXPECT_EQ(firstProblem, "") << "after " << reads << " reads";
  const std::string last = testing_support::TempDir::Read(File());
  EXPECT_EQ(problem(last), "");
  const auto json = nlohmann::json::parse(last, nullptr, false);
  ASSERT_TRUE(json.is_object()) << last;
  // Whichever writer came last ended its loop at n = 99, so the file must hold that number and a
  // value of 4163 characters.
  EXPECT_EQ(json["n"], kWrites - 1);
  EXPECT_EQ(json["v"].get<std::string>().size(), lengthOf(kWrites - 1));
  EXPECT_EQ(Leaves(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndReportedOnce) {
  // One text is cut off, one is valid JSON but not an object, and two hold a value that is neither
  // an integer nor a string.
  const char* bad[] = {"{\"best\": 12", "[1, 2]", "{\"best\": 1.5}", "{\"best\": [1]}"};
  for (const char* text : bad) {
    lines.clear();
    dir.Write("preferences.json", text);
    // Removes the copy kept in the previous round, so the check below proves that this round made
    // one.
    fs::remove(File() + ".corrupt");
    Preferences p(File());
    EXPECT_FALSE(p.HasKey("best")) << text;
    ASSERT_TRUE(fs::exists(File() + ".corrupt")) << text;
    EXPECT_EQ(testing_support::TempDir::Read(File() + ".corrupt"), text);
    EXPECT_FALSE(fs::exists(File())) << text;
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_NE(lines[0].second.find("preferences.json"), std::string::npos) << lines[0].second;
    p.SetInt("best", 3);
    // The new file is sound, so reopening it must add no second report.
    EXPECT_EQ(Preferences(File()).GetInt("best"), 3);
    EXPECT_EQ(lines.size(), 1u);
  }
}

TEST_F(PreferencesTest, CorruptFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  dir.Write("preferences.json", "{\"best\": 12");
  dir.Write("preferences.json.corrupt/occupied", "x");  // a folder in the way: the move fails
  {
    Preferences p(File());
    EXPECT_FALSE(p.HasKey("best"));
    p.SetInt("best", 3);
    EXPECT_EQ(p.GetInt("best"), 3);  // kept for this run
    // The value lives only in memory, and Save has to say so rather than report success.
    EXPECT_FALSE(p.Save());
  }
  // Checked after the scope, so the store's destructor is covered as well as its writes.
  EXPECT_EQ(testing_support::TempDir::Read(File()), "{\"best\": 12");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
  EXPECT_NE(lines[0].second.find("left untouched"), std::string::npos) << lines[0].second;
}

TEST(DataPathTest, DefaultFollowsXdgThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied because the setenv below may invalidate the pointer from getenv.
  const std::string savedXdg = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(engine::DataPath::Default(), "/tmp/xdg-test/snowroll");
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(engine::DataPath::Default(), std::string(home) + "/.local/share/snowroll");
  }
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  engine::Engine engine;
  engine::DataPath& dataPath = engine::DataPath::Of();
  EXPECT_EQ(dataPath.Get(), engine::DataPath::Default());
  dataPath.Set("/somewhere");
  EXPECT_EQ(dataPath.Get(), "/somewhere");
  {
    // While this engine lives, Of() without an argument gives its data path; when it ends, the
    // outer engine's "/somewhere" is current again.
    engine::Engine other;  // its own folder, at the default
    EXPECT_EQ(engine::DataPath::Of().Get(), engine::DataPath::Default());
  }
  EXPECT_EQ(engine::DataPath::Of().Get(), "/somewhere");
  dataPath.Reset();
  EXPECT_EQ(dataPath.Get(), engine::DataPath::Default());
}

}  // namespace
