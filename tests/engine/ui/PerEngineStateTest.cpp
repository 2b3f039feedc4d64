// Two engines alive in one process (tests, the balance runs) keep their own screen and their own
// preference store: a resize, a safe area or a stored value in one is never seen by the other;
// preferences meet only through the file, when both data paths are the same folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Preferences;
using engine::Screen;

TEST(PerEngineStateTest, TwoEnginesKeepTheirOwnScreen) {
  engine::Engine first;
  Screen& firstScreen = Screen::Of(first);
  firstScreen.SetSize(1920, 1080);
  firstScreen.SetDpi(320.0f);
  firstScreen.SetSafeArea({40, 0, 1840, 1080});

  engine::Engine second;  // the running engine from here on
  EXPECT_EQ(second.Find<Screen>(), nullptr) << "nobody asked for the second engine's screen yet";
  Screen& secondScreen = Screen::Of();
  EXPECT_EQ(&secondScreen, &Screen::Of(second));
  EXPECT_NE(&secondScreen, &firstScreen);
  EXPECT_EQ(secondScreen.Size(), glm::vec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
  EXPECT_EQ(secondScreen.Dpi(), Screen::kDefaultDpi);
  EXPECT_FALSE(secondScreen.HasCustomSafeArea());
  EXPECT_EQ(secondScreen.ChangeCount(), 0);
  // What the second engine's UI lays out on is its own screen, not the wide one beside it.
  auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
  EXPECT_EQ(canvas->Size(), glm::vec2(Screen::kDefaultWidth, Screen::kDefaultHeight));

  secondScreen.SetSize(600, 800);
  EXPECT_EQ(canvas->Size(), glm::vec2(600, 800));
  EXPECT_EQ(firstScreen.Size(), glm::vec2(1920, 1080));
  EXPECT_EQ(firstScreen.Dpi(), 320.0f);
  EXPECT_EQ(firstScreen.SafeArea(), (engine::Rect{40, 0, 1840, 1080}));
}

TEST(PerEngineStateTest, TwoEnginesKeepTheirOwnPreferencesAndMeetOnlyThroughTheFolder) {
  testing_support::TempDir dir;
  const std::string one = dir.Str() + "/one";
  const std::string two = dir.Str() + "/two";
  auto onDisk = [](const std::string& folder) {
    return nlohmann::json::parse(testing_support::TempDir::Read(Preferences::FileIn(folder)));
  };

  engine::Engine first;
  first.Of<engine::DataPath>().Set(one);
  Preferences::Of(first).SetInt("coins", 5);

  engine::Engine second;
  EXPECT_EQ(second.Find<Preferences>(), nullptr);
  engine::DataPath::Of().Set(two);  // the running engine's: the second
  EXPECT_EQ(first.Of<engine::DataPath>().Get(), one);
  Preferences& secondStore = Preferences::Of();
  EXPECT_EQ(&secondStore, &Preferences::Of(second));
  EXPECT_FALSE(secondStore.HasKey("coins"));
  secondStore.SetInt("coins", 9);
  secondStore.SetString("name", "second");

  Preferences& firstStore = Preferences::Of(first);
  EXPECT_NE(&firstStore, &secondStore);
  EXPECT_EQ(firstStore.GetInt("coins"), 5);
  EXPECT_FALSE(firstStore.HasKey("name"));
  EXPECT_EQ(onDisk(one), nlohmann::json({{"coins", 5}}));
  EXPECT_EQ(onDisk(two), nlohmann::json({{"coins", 9}, {"name", "second"}}));

  {
    // A third engine on the first one's folder reads what the first wrote there.
    engine::Engine third;
    third.Of<engine::DataPath>().Set(one);
    EXPECT_EQ(Preferences::Of(third).GetInt("coins"), 5);
    EXPECT_FALSE(Preferences::Of(third).HasKey("name"));
  }
}

}  // namespace
