// Input settings: the shipped asset, and refusal of bad documents with the file and member named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/InputSettings.h"

namespace {

// Loads input settings from a file or from literal JSON and checks either the parsed axes or the
// error text. Both LoadFile and Parse return a result that must be tested with Ok before it is
// dereferenced, hence the ASSERT checks ahead of each use. Parse also takes a file name, which
// serves to label its errors. The last test covers the key names that such documents use.
TEST(InputSettingsTest, ShippedAssetDefinesBothStickAxes) {
  const char* env = std::getenv("SNOWROLL_ASSETS");
  // An unset or empty variable falls back to the root compiled into the test. The null check must
  // come first, since getenv returns null for an unset variable.
  const char* root = env && *env ? env : SNOWROLL_ASSET_ROOT;
  auto s = engine::InputSettings::LoadFile(std::string(root) + "/Settings/InputSettings.json");
  ASSERT_TRUE(s.Ok()) << s.ErrorMessage();
  const engine::InputAxis* h = s->Find("HorizontalStick");
  const engine::InputAxis* v = s->Find("VerticalStick");
  // Find returns a pointer, so a missing axis has to stop the test here, before the fields are
  // read.
  ASSERT_NE(h, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(h->gamepadAxis, engine::GamepadAxis::LeftStickX);
  EXPECT_EQ(v->gamepadAxis, engine::GamepadAxis::LeftStickY);
  EXPECT_TRUE(v->invert);
  EXPECT_EQ(h->positiveKeys, (std::vector<engine::Key>{engine::Key::Right, engine::Key::D}));
  EXPECT_EQ(v->negativeKeys, (std::vector<engine::Key>{engine::Key::Down, engine::Key::S}));
}

TEST(InputSettingsTest, MissingMembersTakeDefaults) {
  auto s = engine::InputSettings::Parse(R"({"axes": [{"name": "Fire", "positiveKeys": ["Space"]}]})", "x.json");
  ASSERT_TRUE(s.Ok()) << s.ErrorMessage();
  const engine::InputAxis* a = s->Find("Fire");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gamepadAxis, engine::GamepadAxis::None);
  EXPECT_FALSE(a->invert);
  EXPECT_FLOAT_EQ(a->deadZone, 0.19f);
  EXPECT_TRUE(a->negativeKeys.empty());
}

// One malformed document and a fragment its error message must contain; the rest of the wording is
// free to change.
struct BadCase {
  const char* text;
  const char* mustMention;
};

TEST(InputSettingsTest, BadDocumentsNameFileAndMember) {
  // Each row breaks one rule, so the fragment shows which check refused it. Unknown members are
  // errors too: "deadzone" differs from "deadZone" only in case, and ignoring it would silently
  // leave the default in place.
  const BadCase cases[] = {
      {"{ not json", "not valid JSON"},
      {"[1, 2]", "expected a JSON object"},
      {R"({"$type": "Prefab", "axes": []})", "$type"},
      {R"({"axes": {}})", "axes: expected an array"},
      {R"({"axes": [3]})", "axes[0]: expected an object"},
      {R"({"axes": [{"positiveKeys": []}]})", "axes[0].name"},
      {R"({"axes": [{"name": "H", "positiveKeys": "Right"}]})", "axes[0].positiveKeys: expected an array"},
      {R"({"axes": [{"name": "H", "negativeKeys": ["Lft"]}]})", "unknown key \"Lft\""},
      {R"({"axes": [{"name": "H", "negativeKeys": [7]}]})", "axes[0].negativeKeys[0]"},
      {R"({"axes": [{"name": "H", "gamepadAxis": "LeftStickZ"}]})", "axes[0].gamepadAxis: unknown axis"},
      {R"({"axes": [{"name": "H", "invert": "yes"}]})", "axes[0].invert"},
      {R"({"axes": [{"name": "H", "deadZone": 1.5}]})", "axes[0].deadZone"},
      {R"({"axes": [{"name": "H", "deadzone": 0.1}]})", "axes[0].deadzone: unknown member"},
      {R"({"axes": [{"name": "H"}, {"name": "H"}]})", "axes[1].name: axis \"H\" defined twice"},
  };
  for (const auto& c : cases) {
    auto s = engine::InputSettings::Parse(c.text, "Settings/Bad.json");
    // The document text is printed on failure because the rows share these lines.
    ASSERT_FALSE(s.Ok()) << c.text;
    EXPECT_NE(s.ErrorMessage().find("Settings/Bad.json"), std::string::npos) << s.ErrorMessage();
    EXPECT_NE(s.ErrorMessage().find(c.mustMention), std::string::npos) << c.text << " -> " << s.ErrorMessage();
  }
}

TEST(InputSettingsTest, MissingFileIsAnErrorNamingIt) {
  auto s = engine::InputSettings::LoadFile("/nonexistent/InputSettings.json");
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("/nonexistent/InputSettings.json"), std::string::npos);
}

TEST(InputSettingsTest, KeyNamesRoundTrip) {
  // Starts at 1, so the key with value 0 is left out of the round trip. A new key below kKeyCount
  // is covered without editing the test.
  for (int i = 1; i < engine::kKeyCount; ++i) {
    const auto key = static_cast<engine::Key>(i);
    auto back = engine::KeyFromName(engine::KeyName(key));
    ASSERT_TRUE(back.has_value()) << i;
    EXPECT_EQ(*back, key);
  }
  EXPECT_FALSE(engine::KeyFromName("").has_value());
  // A lower-case spelling is refused.
  EXPECT_FALSE(engine::KeyFromName("left").has_value());
}

}  // namespace
