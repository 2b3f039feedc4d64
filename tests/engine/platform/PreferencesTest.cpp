// The preference store on real files: values survive a restart, writes replace the file whole,
// a corrupt file is kept aside and reported once; and the data path's default and override.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/DataPath.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// Runs engine::Preferences against real files in a temporary directory and checks what reached the
// disk, often by opening a second store on the same path. SetUp routes the log into `lines`, so a
// test can count reports as well as look at files. The failure cases put a directory where the
// store needs to create a file, or start it on broken content. The last test covers how the data
// path is chosen, which decides where the shared store lives.
class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  void TearDown() override {
    // The sink holds `this`, so it has to be taken out before the fixture goes; the data path is
    // shared by the whole process as well.
    engine::Log::SetSink({});
    engine::DataPath::Reset();
  }
  // Resolves to preferences.json directly inside dir, so a test may also plant the file with
  // dir.Write under that name.
  std::string File() const { return Preferences::FileIn(dir.Str()); }

  testing_support::TempDir dir;
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  {
    // The inner scope ends this store before the next one opens, leaving the file as the only way
    // for values to get across.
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
  // A third store reads the file anew, which shows that DeleteAll reached the disk and not just
  // the memory of `again`.
  EXPECT_FALSE(Preferences(File()).HasKey("best"));
  EXPECT_TRUE(lines.empty());
}

TEST_F(PreferencesTest, SharedStoreFollowsTheDataPath) {
  engine::DataPath::Set(dir.Str() + "/one");
  Preferences::Shared().SetInt("level", 4);
  engine::DataPath::Set(dir.Str() + "/two");
  EXPECT_FALSE(Preferences::Shared().HasKey("level"));
  // Going back to the first directory must bring its value back, so a switch may neither lose nor
  // mix the two stores.
  engine::DataPath::Set(dir.Str() + "/one");
  EXPECT_EQ(Preferences::Shared().GetInt("level"), 4);
  EXPECT_TRUE(fs::exists(dir.Str() + "/one/preferences.json"));
}

TEST_F(PreferencesTest, WritesGoThroughATemporaryFileAndKeepTheOldOneOnFailure) {
  Preferences p(File());
  p.SetInt("coins", 10);
  EXPECT_FALSE(fs::exists(File() + ".tmp"));
  const std::string before = testing_support::TempDir::Read(File());
  // With exceptions turned off, bad JSON gives a discarded value, and is_object() then fails the
  // test without a throw.
  auto parsed = nlohmann::json::parse(before, nullptr, false);
  ASSERT_TRUE(parsed.is_object());
  EXPECT_EQ(parsed["coins"], 10);

  // Block the temporary file's name: the write fails, the file in place stays whole and unchanged.
  fs::create_directory(File() + ".tmp");
  p.SetInt("coins", 11);
  p.SetInt("coins", 12);
  EXPECT_EQ(testing_support::TempDir::Read(File()), before);
  EXPECT_FALSE(p.Save().Ok());
  size_t errors = 0;
  for (auto& [level, line] : lines)
    if (level == engine::LogLevel::Error) ++errors;
  EXPECT_EQ(errors, 1u);  // one report, not one per change
  fs::remove(File() + ".tmp");
  // With the obstacle gone the next change is written again: an earlier failure does not stop the
  // store for good.
  p.SetInt("coins", 13);
  EXPECT_EQ(Preferences(File()).GetInt("coins"), 13);
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndReportedOnce) {
  // In turn: cut off, valid JSON but not an object, and two objects whose value is neither a whole
  // number nor a string.
  const char* bad[] = {"{\"best\": 12", "[1, 2]", "{\"best\": 1.5}", "{\"best\": [1]}"};
  for (const char* text : bad) {
    lines.clear();
    dir.Write("preferences.json", text);
    // Drops the copy kept by the previous round, so the check below proves a move made in this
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
    EXPECT_FALSE(p.Save());
  }
  // Read after the store is destroyed, so a write made while it closes would be noticed too.
  EXPECT_EQ(testing_support::TempDir::Read(File()), "{\"best\": 12");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
  EXPECT_NE(lines[0].second.find("left untouched"), std::string::npos) << lines[0].second;
}

TEST(DataPathTest, DefaultFollowsXdgThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may no longer hold the old value after setenv.
  const std::string savedXdg = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(engine::DataPath::Default(), "/tmp/xdg-test/snowroll");
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(engine::DataPath::Default(), std::string(home) + "/.local/share/snowroll");
  }
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  engine::DataPath::Set("/somewhere");
  EXPECT_EQ(engine::DataPath::Get(), "/somewhere");
  engine::DataPath::Reset();
  EXPECT_EQ(engine::DataPath::Get(), engine::DataPath::Default());
}

}  // namespace
