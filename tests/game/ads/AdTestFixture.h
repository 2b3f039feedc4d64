// Shared set-up of the ad facade tests: a stand-alone game clock, a simulated SDK on it, known
// deployment settings, and a facade over both.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/sdk/DeploymentSettings.h"
#include "engine/sdk/SimulatedAdMediationSdk.h"
#include "game/ads/AdService.h"
#include "tests/support/TempDir.h"

namespace ads_test {

inline const std::string kSdkKey = "TestSdkKey_" + std::string(70, 'x') + "-abcd";  // 86 characters
inline const std::string kApiKey = "TESTAPIKEY0123456789ABCDEFGHIJKL";               // 32 characters

class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string text = R"({"adSdkKey": ")" + kSdkKey + R"(", "bannerAdUnitId": "banner-unit",
        "rectangleAdUnitId": "rect-unit", "interstitialAdUnitId": "inter-unit", "videoAdUnitId": "video-unit",
        "attributionApiKey": ")" + kApiKey + R"("})";
    engine::DeploymentSources sources;
    sources.BaseFile = dir.Write("Settings/Deployment.json", text).string();
    sources.Environment = [](const std::string&) { return std::optional<std::string>(); };
    auto loaded = engine::DeploymentSettings::Load(sources);
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    running.Of<engine::Deployment>().Use(loaded.Value());
    sdk->SetInitializationDelay(0.0);
  }

  // Advances game time in small steps, as frames would.
  void Run(double seconds) {
    const int steps = static_cast<int>(seconds / 0.05 + 0.5);
    for (int i = 0; i < steps; ++i) clock.Advance(0.05);
  }
  // Boots the facade and lets the SDK report its initialisation.
  void Boot() {
    ads->LoadAdOnBoot();
    Run(0.05);
  }
  // Times of every call of that name the SDK received.
  std::vector<double> CallTimes(const std::string& name) const {
    std::vector<double> times;
    for (const auto& c : sdk->Calls().Calls())
      if (c.Name == name) times.push_back(c.Time);
    return times;
  }

  engine::Engine running;  // the deployment settings are the running engine's
  testing_support::TempDir dir;
  engine::Scheduler clock;
  std::shared_ptr<engine::SimulatedAdMediationSdk> sdk = std::make_shared<engine::SimulatedAdMediationSdk>(&clock);
  std::unique_ptr<AdService> ads = std::make_unique<AdService>(sdk, clock);
};

// Counts and times the callbacks of one request.
struct Outcome {
  int successes = 0;
  int failures = 0;
  double lastTime = -1;
  AdService::Callback Success(const engine::Scheduler& clock) {
    return [this, &clock] {
      ++successes;
      lastTime = clock.Now();
    };
  }
  AdService::Callback Failure(const engine::Scheduler& clock) {
    return [this, &clock] {
      ++failures;
      lastTime = clock.Now();
    };
  }
};

}  // namespace ads_test
