// The attribution API key comes from the deployment settings, with environment overrides.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdk/DeploymentSettings.h"
#include "game/analytics/GlobalWord.h"
#include "tests/support/TempDir.h"

namespace {

// Loads the settings twice from one file, first with an empty environment and then with one
// override, and installs each result in the running engine before reading the key back through
// GlobalWord.
TEST(GlobalWord, AttributionKeyIsTheDeploymentSettingWithTheEnvironmentOnTop) {
  engine::Engine running;
  testing_support::TempDir dir;
  const std::string fileKey = "FILEKEY0000000000000000000000000";
  const std::string envKey = "ENVKEY00000000000000000000000000";
  engine::DeploymentSources sources;
  sources.BaseFile = dir.Write("Deployment.json", R"({"attributionApiKey": ")" + fileKey + R"("})").string();
  // Answers every lookup with no value, so variables set on the machine running the test cannot
  // change the result.
  sources.Environment = [](const std::string&) { return std::optional<std::string>(); };
  auto fromFile = engine::DeploymentSettings::Load(sources);
  ASSERT_TRUE(fromFile.Ok()) << fromFile.ErrorMessage();
  running.Of<engine::Deployment>().Use(fromFile.Value());
  EXPECT_TRUE(GlobalWord::ATTRIBUTION_API_KEY() == fileKey);

  // The explicit return type is needed because the two returns, a string and nullopt, would
  // otherwise deduce different types.
  sources.Environment = [&](const std::string& name) -> std::optional<std::string> {
    if (name == "SNOWROLL_ATTRIBUTION_API_KEY") return envKey;
    return std::nullopt;
  };
  auto fromEnv = engine::DeploymentSettings::Load(sources);
  ASSERT_TRUE(fromEnv.Ok()) << fromEnv.ErrorMessage();
  // Replaces the settings installed above, so the check below also fails if GlobalWord keeps the
  // first key it returned.
  running.Of<engine::Deployment>().Use(fromEnv.Value());
  EXPECT_TRUE(GlobalWord::ATTRIBUTION_API_KEY() == envKey);
}

}  // namespace
