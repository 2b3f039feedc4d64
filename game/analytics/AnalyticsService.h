// The application's analytics facade: initialises the analytics SDK on construction, sends design
// events with fixed id formats, waits for the remote configuration (2-second time-out) and reads
// remote values as strings with a default. Diagnostic text goes only to AnalyticsLog, which writes
// nothing (tests may observe it through SetLogHook).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/core/Scheduler.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SdkEvent.h"
#include "game/analytics/AdsType.h"
#include "game/analytics/GameState.h"
#include "game/analytics/RemoteConfigsReadyRoutine.h"

class AnalyticsService : public engine::Service {
 public:
  static constexpr const char* PlayCount = "InGame_PlayCount";
  static constexpr const char* StartUpCount = "OutGame_StartUpCount";
  static constexpr const char* Reward = "Reward";
  static constexpr const char* Ads = "Ads";
  static constexpr double RemoteConfigTimeoutSeconds = 2.0;

  // The installed SDK (engine::Sdk) on the running engine.
  AnalyticsService();
  // The installed SDK on `engine`: the game's one instance is the engine service
  // (engine.Of<AnalyticsService>()), created on first use.
  explicit AnalyticsService(engine::Engine& engine);
  AnalyticsService(std::shared_ptr<engine::AnalyticsSdk> sdk, engine::Engine& engine);
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  void InitAnalyticsSDK();

  void SendEvent(const std::string& name);
  void SendGameState(int orderId, GameState state);
  void SendShowAds(AdsType type);
  void SendShowInterStitialInStage(int orderId);
  // Sends `name` with `paramVal` as its numeric value. A value that is not a decimal integer sends
  // nothing and returns an error saying so.
  engine::Status SendEvent(const std::string& name, const std::string& paramName, const std::string& paramVal);
  std::string GetEventName(const std::string& name) const { return name; }

  void OnRemoteConfigsUpdate() { _isLoadRemoteConfig = true; }
  // A routine (not yet started) that ends once the configuration counts as loaded, at the latest
  // 2 s of game time after it starts: routine->Start(engine).
  std::shared_ptr<RemoteConfigsReadyRoutine> RemoteConfigsReady();
  // Asks the SDK's own readiness (not whether the wait above ended).
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaltValue);

  bool IsLoadRemoteConfig() const { return _isLoadRemoteConfig; }

  // The log hook: writes nothing. A test may watch what it is handed.
  static void AnalyticsLog(std::string_view txt);
  static void SetLogHook(std::function<void(std::string_view)> hook);

 private:
  friend class RemoteConfigsReadyRoutine;
  void StartRemoteConfigTimeout();
  void OnRemoteConfigTimeout();

  std::shared_ptr<engine::AnalyticsSdk> _sdk;
  engine::Engine& _engine;
  bool _isLoadRemoteConfig = false;
  std::optional<engine::TimerHandle> _timeoutDisposable;
  engine::SdkSubscription _remoteConfigSubscription;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
