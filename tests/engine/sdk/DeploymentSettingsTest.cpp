// Deployment settings: layering of file, override file and environment, validation errors that name
// file and member, and values that never appear in any error text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/DeploymentSettings.h"
#include "tests/support/TempDir.h"

namespace {

using engine::DeploymentSetting;
using engine::DeploymentSettings;
using engine::DeploymentSources;

// 40 + 2 + 44 = 86 characters, the length the SDK key must have. The "-_" in the middle shows that
// these two signs are accepted besides letters.
const std::string kSdkKey = std::string(40, 'a') + "-_" + std::string(44, 'Z');  // 86 characters
const std::string kOtherSdkKey = std::string(86, 'q');
const std::string kApiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";                 // 32 characters

// Replaces the process environment, so variables set on the machine cannot change a test's
// outcome.
struct Env {
  std::map<std::string, std::string> vars;
  // The lambda captures its own copy of the map, because the returned function outlives the Env it
  // came from: calls such as Env{}.Lookup() use a temporary that is gone at the end of the
  // statement. A name that is absent gives nullopt, which is distinct from a variable set to an
  // empty text.
  std::function<std::optional<std::string>(const std::string&)> Lookup() const {
    return [vars = vars](const std::string& name) -> std::optional<std::string> {
      auto it = vars.find(name);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  }
};

class DeploymentSettingsTest : public ::testing::Test {
 protected:
  // Writes the base file and describes all three layers. The override path is filled in every
  // time, but its file is written only when overrideText is not empty, so leaving the argument out
  // tests a missing override file. The files live in the fixture's temporary directory, which is
  // new for each test.
  DeploymentSources Sources(const std::string& base, const std::string& overrideText = "",
                            const Env& env = Env{}) {
    DeploymentSources s;
    s.BaseFile = dir.Write("assets/Settings/Deployment.json", base).string();
    s.OverrideFile = (dir.Path() / "data/Settings/Deployment.json").string();
    if (!overrideText.empty()) dir.Write("data/Settings/Deployment.json", overrideText);
    s.Environment = env.Lookup();
    return s;
  }
  testing_support::TempDir dir;
};

TEST_F(DeploymentSettingsTest, LaterLayersReplaceEarlierOnesSettingBySetting) {
  // The base file sets four values, the override file replaces two of them and the environment
  // replaces one of those again. Each setting should then come from the last layer that names it:
  // the banner from the override file, the video unit from the environment, the key from the base
  // file.
  const std::string base = R"({"adSdkKey": ")" + kSdkKey + R"(", "bannerAdUnitId": "base-banner",
                                "videoAdUnitId": "base-video", "attributionApiKey": ")" + kApiKey + R"("})";
  const std::string over = R"({"bannerAdUnitId": "override-banner", "videoAdUnitId": "override-video"})";
  Env env;
  env.vars["SNOWROLL_VIDEO_AD_UNIT_ID"] = "env-video";
  auto loaded = DeploymentSettings::Load(Sources(base, over, env));
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  const DeploymentSettings& s = loaded.Value();
  // Compared inside EXPECT_TRUE so that a mismatch reports just a false expression. EXPECT_EQ
  // would print both keys into the test log.
  EXPECT_TRUE(s.Get(DeploymentSetting::AdSdkKey) == kSdkKey);
  EXPECT_EQ(s.Get(DeploymentSetting::BannerAdUnitId), "override-banner");
  EXPECT_EQ(s.Get(DeploymentSetting::VideoAdUnitId), "env-video");
  EXPECT_EQ(s.Get(DeploymentSetting::RectangleAdUnitId), "");
  // For a value from the environment the source is the variable's name. For one from a file it
  // contains the path, where the "data" directory marks the override file.
  EXPECT_EQ(s.SourceOf(DeploymentSetting::VideoAdUnitId), "SNOWROLL_VIDEO_AD_UNIT_ID");
  EXPECT_NE(s.SourceOf(DeploymentSetting::BannerAdUnitId).find("data"), std::string::npos);
  // A setting that no layer names still has a source to report.
  EXPECT_EQ(s.SourceOf(DeploymentSetting::RectangleAdUnitId), "default");
}

TEST_F(DeploymentSettingsTest, MissingOverrideFileIsFineMissingBaseFileIsAnError) {
  // The override path is set here but no file exists at it, and an empty object in the base file
  // is enough to load.
  auto ok = DeploymentSettings::Load(Sources("{}"));
  EXPECT_TRUE(ok.Ok());
  DeploymentSources s;
  s.BaseFile = (dir.Path() / "nowhere.json").string();
  s.Environment = Env{}.Lookup();
  auto missing = DeploymentSettings::Load(s);
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("nowhere.json"), std::string::npos);
}

struct BadCase {
  // Shown when a check fails, to tell which row it was.
  const char* label;
  std::string base;
  std::string mustName;  // part of the message
  std::string secret;    // must not appear in the message
};

TEST_F(DeploymentSettingsTest, BadFilesNameFileMemberAndExpectationButNeverTheValue) {
  // This key is 22 characters long, so it breaks the length rule.
  const std::string shortKey = "short-secret-key-value";
  // Has the right length, 26 + 6 = 32, so the letter case is the only thing wrong with it.
  const std::string lowerApi = "abcdefghijklmnopqrstuvwxyz012345";
  // The key with bad characters is 85 letters plus '!', which makes 86: the length is right and
  // only the last character is refused. Its secret is the 85 letters without the '!', so a message
  // quoting just the valid part is caught too. The misspelt member must be an error and not be
  // skipped, or the typo would leave the real setting silently unset.
  const BadCase cases[] = {
      {"not json", "{ nope", "not valid JSON", ""},
      {"not an object", "[1, 2]", "expected a JSON object", ""},
      {"unknown member", R"({"adSdkKee": "x"})", "\"adSdkKee\": unknown setting", ""},
      {"number instead of string", R"({"bannerAdUnitId": 5})", "\"bannerAdUnitId\": expected a string", ""},
      {"key of wrong length", R"({"adSdkKey": ")" + shortKey + R"("})", "\"adSdkKey\": expected 86 characters",
       shortKey},
      {"key with bad characters", R"({"adSdkKey": ")" + std::string(85, 'a') + R"(!"})",
       "\"adSdkKey\": expected 86 characters", std::string(85, 'a')},
      {"api key in lower case", R"({"attributionApiKey": ")" + lowerApi + R"("})",
       "\"attributionApiKey\": expected 32 upper-case letters and digits", lowerApi},
  };
  for (const BadCase& c : cases) {
    auto loaded = DeploymentSettings::Load(Sources(c.base));
    // An ASSERT, because the error text is read next and exists only for a failed load.
    ASSERT_FALSE(loaded.Ok()) << c.label;
    const std::string& message = loaded.ErrorMessage();
    EXPECT_NE(message.find("Deployment.json"), std::string::npos) << c.label << ": " << message;
    EXPECT_NE(message.find(c.mustName), std::string::npos) << c.label << ": " << message;
    // Rows without a secret have to skip this check: find with an empty string returns 0, never
    // npos, and would fail for every message.
    if (!c.secret.empty()) {
      EXPECT_EQ(message.find(c.secret), std::string::npos) << c.label;
    }
  }
}

TEST_F(DeploymentSettingsTest, BadOverrideFileAndBadEnvironmentValueAreErrorsToo) {
  // The base file is valid, so the error can only come from the override file, and its path has to
  // appear in the message along with the member.
  auto badOverride = DeploymentSettings::Load(Sources("{}", R"({"videoAdUnitId": true})"));
  ASSERT_FALSE(badOverride.Ok());
  EXPECT_NE(badOverride.ErrorMessage().find("data"), std::string::npos);
  EXPECT_NE(badOverride.ErrorMessage().find("videoAdUnitId"), std::string::npos);

  Env env;
  env.vars["SNOWROLL_ATTRIBUTION_API_KEY"] = "TOO-SHORT-SECRET";
  // Both files are valid empty objects, which leaves the environment value as the only possible
  // cause. Here the message must name the variable, since that is what somebody has to correct,
  // and still keep the value out.
  auto badEnv = DeploymentSettings::Load(Sources("{}", "{}", env));
  ASSERT_FALSE(badEnv.Ok());
  EXPECT_NE(badEnv.ErrorMessage().find("SNOWROLL_ATTRIBUTION_API_KEY"), std::string::npos);
  EXPECT_EQ(badEnv.ErrorMessage().find("TOO-SHORT-SECRET"), std::string::npos);
}

TEST_F(DeploymentSettingsTest, EmptyKeysMeanNotConfigured) {
  // An empty key passes although the length rules ask for 86 and 32 characters. Those rules apply
  // only once something has been filled in.
  auto loaded = DeploymentSettings::Load(Sources(R"({"adSdkKey": "", "attributionApiKey": ""})"));
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded.Value().Get(DeploymentSetting::AdSdkKey), "");
}

TEST(DeploymentSettingsNames, EnvironmentNamesAreUpperSnakeWithPrefix) {
  // Each capital starts a new word: adSdkKey splits into ad, Sdk and Key, which are joined by
  // underscores, put in upper case and prefixed. Renaming a JSON member therefore renames its
  // variable as well.
  EXPECT_EQ(DeploymentSettings::EnvironmentName("adSdkKey"), "SNOWROLL_AD_SDK_KEY");
  EXPECT_EQ(DeploymentSettings::EnvironmentName("interstitialAdUnitId"), "SNOWROLL_INTERSTITIAL_AD_UNIT_ID");
}

TEST(DeploymentSettingsShipped, TheBuiltInFileLoadsWithDocumentedDefaults) {
  // The default sources are asked of an engine, so one has to exist even though no frame is run.
  engine::Engine running;
  DeploymentSources s = DeploymentSettings::DefaultSources(running);
  // Swaps the real environment for an empty one. Otherwise a variable set on the build machine
  // would replace a shipped value and fail the checks below.
  s.Environment = Env{}.Lookup();
  auto loaded = DeploymentSettings::Load(s);
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  const DeploymentSettings& v = loaded.Value();
  // Only the lengths of the keys are checked, so a new key does not require a change here and no
  // value shows up in the test output.
  EXPECT_EQ(v.Get(DeploymentSetting::AdSdkKey).size(), 86u);
  EXPECT_EQ(v.Get(DeploymentSetting::AttributionApiKey).size(), 32u);
  for (auto id : {DeploymentSetting::BannerAdUnitId, DeploymentSetting::RectangleAdUnitId,
                  DeploymentSetting::InterstitialAdUnitId, DeploymentSetting::VideoAdUnitId})
    EXPECT_EQ(v.Get(id), "") << id;
}

}  // namespace
