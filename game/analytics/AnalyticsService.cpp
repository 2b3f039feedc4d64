// The analytics facade.
#include "game/analytics/AnalyticsService.h"

#include "engine/core/Engine.h"
#include "engine/sdk/Sdk.h"
#include "game/analytics/EventIdFormat.h"

namespace {
// Forwards game events to the analytics SDK and tracks whether the remote configuration counts as
// loaded. Every constructor ends in the one taking an SDK, which initialises it and subscribes to
// its updates. The loaded flag is set either by such an update or by the time-out that
// RemoteConfigsReadyRoutine starts. Diagnostic text passes through one process-wide hook, created
// on first use and empty until set.
std::function<void(std::string_view)>& LogHook() {
  static std::function<void(std::string_view)> hook;
  return hook;
}
}  // namespace

AnalyticsService::AnalyticsService() : AnalyticsService(engine::Sdk::Analytics(), engine::Engine::Current()) {}

AnalyticsService::AnalyticsService(engine::Engine& engine) : AnalyticsService(engine::Sdk::Analytics(), engine) {}

AnalyticsService::AnalyticsService(std::shared_ptr<engine::AnalyticsSdk> sdk, engine::Engine& engine)
    : _sdk(std::move(sdk)), _engine(engine) {
  InitAnalyticsSDK();
}

void AnalyticsService::InitAnalyticsSDK() {
  _sdk->Initialize();
  _remoteConfigSubscription = _sdk->OnRemoteConfigsUpdated.Subscribe([this] { OnRemoteConfigsUpdate(); });
}

void AnalyticsService::SendEvent(const std::string& name) { _sdk->AddDesignEvent(name); }

void AnalyticsService::SendGameState(int orderId, GameState state) {
  // Clear with order id 7 becomes "Clear:0007".
  _sdk->AddDesignEvent(GameStateName(state) + ":" + EventIdFormat::D4(orderId));
}

void AnalyticsService::SendShowAds(AdsType type) { _sdk->AddDesignEvent(std::string(Ads) + ":" + AdsTypeName(type)); }

void AnalyticsService::SendShowInterStitialInStage(int orderId) {
  _sdk->AddDesignEvent(std::string(Ads) + ":" + AdsTypeName(AdsType::Interstitial) + ":" + EventIdFormat::D4(orderId));
}

engine::Status AnalyticsService::SendEvent(const std::string& name, const std::string& paramName,
                                           const std::string& paramVal) {
  // Parsed before anything is sent, so "12" goes out as 12.0 while "1.5" returns the error and
  // never reaches the SDK.
  const std::optional<int> value = EventIdFormat::ParseDecimalInt(paramVal);
  if (!value)
    return engine::MakeError("analytics event \"" + name + "\": parameter \"" + paramName + "\" = \"" + paramVal +
                             "\" is not a decimal integer; nothing was sent");
  _sdk->AddDesignEvent(name, static_cast<float>(*value));
  AnalyticsLog(name + ": " + paramName + "=" + paramVal);
  return {};
}

std::shared_ptr<RemoteConfigsReadyRoutine> AnalyticsService::RemoteConfigsReady() {
  // The routine gets only a weak handle, so a pending wait does not prolong the service's life.
  return std::make_shared<RemoteConfigsReadyRoutine>(*this, _alive);
}

void AnalyticsService::StartRemoteConfigTimeout() {
  // The timer may fire after the service is gone, so the callback tests this token before it
  // touches the captured pointer.
  std::weak_ptr<int> alive = _alive;
  _timeoutDisposable = engine::Scheduler::Of(_engine).After(RemoteConfigTimeoutSeconds, [this, alive] {
    if (alive.lock()) OnRemoteConfigTimeout();
  });
}

void AnalyticsService::OnRemoteConfigTimeout() {
  if (_timeoutDisposable) {
    engine::Scheduler::Of(_engine).Cancel(*_timeoutDisposable);
    _timeoutDisposable.reset();
  }
  // An update that arrived in time has already set the flag, and then no time-out is logged.
  if (!_isLoadRemoteConfig) {
    _isLoadRemoteConfig = true;
    AnalyticsLog("remoteConfig取得でのタイムアウト");
  }
}

std::string AnalyticsService::GetRemoteConfigValue(const std::string& key, const std::string& defaltValue) {
  // After a time-out the loaded flag is true although the SDK may still not be ready; asking the
  // SDK itself makes such a read return the default.
  if (_sdk->IsRemoteConfigsReady()) {
    std::string value = _sdk->GetRemoteConfigsValueAsString(key, defaltValue);
    AnalyticsLog("リモートのvalue:" + value);
    return value;
  }
  AnalyticsLog("リモートのkey:" + key + "が準備されていません");
  return defaltValue;
}

void AnalyticsService::AnalyticsLog(std::string_view txt) {
  if (LogHook()) LogHook()(txt);
}

// Passing an empty function switches the log off again.
void AnalyticsService::SetLogHook(std::function<void(std::string_view)> hook) { LogHook() = std::move(hook); }
