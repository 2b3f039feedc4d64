// No deployment key reaches the engine log: not when the facade boots and serves requests, not
// when the settings file holds a malformed key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/ads/GlobalMediation.h"
#include "tests/game/ads/AdTestFixture.h"

namespace {

using ads_test::AdServiceTest;

// Collects engine log lines while in scope, so the tests can search them for key text. One test
// boots the facade with valid keys and makes requests, the other loads a settings file with a
// malformed key. Both also require an expected line, since an empty log would pass the searches
// for keys.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink holds a pointer to this object, so it must go before the object does.
  ~LogCapture() { engine::Log::SetSink({}); }
  bool AnyContains(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

TEST_F(AdServiceTest, BootAndRequestsWriteNoKeyToTheLog) {
  LogCapture log;
  ads->LoadAdOnBoot();
  Run(1);
  ads->ShowRewardVideoAd(nullptr, nullptr);
  ads->ShowFullScreenAd(nullptr, nullptr);
  Run(1);
  ASSERT_FALSE(log.lines.empty());  // the simulator did log its start-up
  EXPECT_TRUE(log.AnyContains("received its key"));
  EXPECT_FALSE(log.AnyContains(ads_test::kSdkKey));
  // Catches a key that was logged cut short.
  EXPECT_FALSE(log.AnyContains(ads_test::kSdkKey.substr(0, 20)));
  EXPECT_FALSE(log.AnyContains(ads_test::kApiKey));
}

TEST(SettingsLog, MalformedKeyInTheSettingsFileIsReportedWithoutTheKey) {
  testing_support::TempDir dir;
  const std::string secret = "ThisKeyIsTooShortButStillSecret";
  dir.Write("Settings/Deployment.json", R"({"adSdkKey": ")" + secret + R"("})");
  const char* previous = std::getenv("SNOWROLL_ASSETS");
  const std::string saved = previous ? previous : "";
  setenv("SNOWROLL_ASSETS", dir.Str().c_str(), 1);
  {
    engine::Engine running;  // reads its settings on first use, from the folder above
    LogCapture log;
    EXPECT_EQ(GlobalMediation::SDK_KEY(), "");  // unusable settings leave every value empty
    EXPECT_FALSE(engine::Deployment::Of().LoadStatus().Ok());
    EXPECT_TRUE(log.AnyContains("adSdkKey"));
    EXPECT_FALSE(log.AnyContains(secret));
  }
  if (previous)
    setenv("SNOWROLL_ASSETS", saved.c_str(), 1);
  else
    unsetenv("SNOWROLL_ASSETS");
}

}  // namespace
