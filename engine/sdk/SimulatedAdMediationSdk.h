// An in-process ad-mediation SDK for tests, headless runs and builds without a real one. It is
// deterministic and counts game time: initialisation, loads and shows play out after scripted
// delays, and every call it receives is recorded. Per ad format a queue of scripted outcomes is
// used first, then the format's default outcome.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SimulationClock.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

// How one load ends.
struct AdLoadOutcome {
  double Delay = 0.5;
  bool Succeeds = true;
  int ErrorCode = 0;

  static AdLoadOutcome Loads(double delay) { return {delay, true, 0}; }
  static AdLoadOutcome Fails(int errorCode, double delay) { return {delay, false, errorCode}; }
};

// How one show of a loaded ad plays out; times count from the show call.
struct AdShowOutcome {
  bool FailsToDisplay = false;
  int ErrorCode = 0;
  double CloseAfter = 5.0;              // the hidden notification
  std::optional<double> RewardAfter;    // rewarded only; may lie after the close, or never
  AdReward Reward{"Reward", 1};

  static AdShowOutcome Closes(double closeAfter) { return {false, 0, closeAfter, std::nullopt, {"Reward", 1}}; }
  static AdShowOutcome Rewards(double rewardAfter, double closeAfter) {
    return {false, 0, closeAfter, rewardAfter, {"Reward", 1}};
  }
  static AdShowOutcome DisplayFails(int errorCode) { return {true, errorCode, 0, std::nullopt, {"Reward", 1}}; }
};

// What the simulator knows about one banner or medium rectangle.
struct AdViewState {
  AdViewPosition Position = AdViewPosition::BottomCenter;
  bool Visible = false;
  int CreateCount = 0;
};

class SimulatedAdMediationSdk : public AdMediationSdk {
 public:
  // Error code of a show asked for while no ad of that unit is loaded.
  static constexpr int AdNotReadyErrorCode = -24;

  explicit SimulatedAdMediationSdk(Scheduler* scheduler = nullptr);

  // Scripting. Initialisation completes `delay` seconds after InitializeSdk (nullopt: never).
  void SetInitializationDelay(std::optional<double> delay) { _initDelay = delay; }
  void QueueLoad(AdFormat format, AdLoadOutcome outcome) { _loadQueue[Index(format)].push_back(outcome); }
  void SetDefaultLoad(AdFormat format, AdLoadOutcome outcome) { _defaultLoad[Index(format)] = outcome; }
  void QueueShow(AdFormat format, AdShowOutcome outcome) { _showQueue[Index(format)].push_back(outcome); }
  void SetDefaultShow(AdFormat format, AdShowOutcome outcome) { _defaultShow[Index(format)] = outcome; }

  // Inspection.
  const SdkCallLog& Calls() const { return _calls; }
  SdkCallLog& Calls() { return _calls; }
  bool IsInitialized() const { return _initialized; }
  bool HasUserConsent() const { return _consent; }
  bool IsAgeRestrictedUser() const { return _ageRestricted; }
  // Compares without revealing: true when the last key set equals `expected`.
  bool ReceivedSdkKeyEquals(const std::string& expected) const { return _hasKey && _sdkKey == expected; }
  const AdViewState* Banner(const std::string& adUnitId) const;
  const AdViewState* MediumRectangle(const std::string& adUnitId) const;

  // AdMediationSdk
  void SetSdkKey(const std::string& sdkKey) override;
  void InitializeSdk() override;
  void SetHasUserConsent(bool hasConsent) override;
  void SetIsAgeRestrictedUser(bool isAgeRestricted) override;
  void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void CreateMediumRectangle(const std::string& adUnitId, AdViewPosition position) override;
  void ShowMediumRectangle(const std::string& adUnitId) override;
  void HideMediumRectangle(const std::string& adUnitId) override;
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) override;

 private:
  static int Index(AdFormat format) { return format == AdFormat::Interstitial ? 0 : 1; }
  void Record(std::string name, std::vector<std::string> args);
  AdLoadOutcome NextLoad(AdFormat format);
  AdShowOutcome NextShow(AdFormat format);
  void StartLoad(AdFormat format, const std::string& adUnitId);
  void StartShow(AdFormat format, const std::string& adUnitId);

  SimulationClock _clock;
  SdkCallLog _calls;
  std::optional<double> _initDelay = 0.0;
  bool _initStarted = false;
  bool _initialized = false;
  bool _consent = false;
  bool _ageRestricted = false;
  bool _hasKey = false;
  std::string _sdkKey;
  std::deque<AdLoadOutcome> _loadQueue[2];
  AdLoadOutcome _defaultLoad[2];
  std::deque<AdShowOutcome> _showQueue[2];
  AdShowOutcome _defaultShow[2] = {AdShowOutcome::Closes(5.0), AdShowOutcome::Rewards(4.0, 5.0)};
  std::map<std::string, bool> _ready[2];
  std::map<std::string, AdViewState> _banners;
  std::map<std::string, AdViewState> _rectangles;
};

}  // namespace engine
