// The in-process ad-mediation SDK: scripted, deterministic, counting game time.
#include "engine/sdk/SimulatedAdMediationSdk.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {
// Each AdMediationSdk call is first logged with the game time, then acts on in-memory state.
// Banners and medium rectangles change at once and raise no event. Loads and shows fix their
// scripted outcome during the call and hand the notifications to _clock, so handlers run later
// from the scheduler. The two full-screen formats share StartLoad and StartShow and are linked by
// _ready: a successful load sets the unit's flag, and a show needs it and clears it.
const char* Flag(bool value) { return value ? "true" : "false"; }
}  // namespace

SimulatedAdMediationSdk::SimulatedAdMediationSdk(Scheduler* scheduler) : _clock(scheduler) {}

void SimulatedAdMediationSdk::Record(std::string name, std::vector<std::string> args) {
  _calls.Add(std::move(name), std::move(args), _clock.Now());
}

// Returns null for a unit that was never created. Otherwise the pointer refers into the map, whose
// elements do not move and are not erased, so it stays valid as long as the simulator and shows
// later changes.
const AdViewState* SimulatedAdMediationSdk::Banner(const std::string& adUnitId) const {
  auto it = _banners.find(adUnitId);
  return it == _banners.end() ? nullptr : &it->second;
}

const AdViewState* SimulatedAdMediationSdk::MediumRectangle(const std::string& adUnitId) const {
  auto it = _rectangles.find(adUnitId);
  return it == _rectangles.end() ? nullptr : &it->second;
}

void SimulatedAdMediationSdk::SetSdkKey(const std::string& sdkKey) {
  Record("SetSdkKey", {SdkCallLog::Redacted(sdkKey)});
  // The full key is kept because ReceivedSdkKeyEquals compares against it; the call log gets the
  // redacted form.
  _sdkKey = sdkKey;
  _hasKey = true;
  // The key itself never reaches the log: only that one was given and its length.
  Log::Info("ADS: simulated SDK received its key (" + std::to_string(sdkKey.size()) + " chars)");
}

void SimulatedAdMediationSdk::InitializeSdk() {
  Record("InitializeSdk", {});
  // With no delay scripted the call leaves _initStarted false, so a later call can still start
  // initialisation once a delay is set. After a start, further calls are only recorded.
  if (_initStarted || !_initDelay) return;
  _initStarted = true;
  _clock.After(*_initDelay, [this] {
    // Set before the event is raised, so a handler that asks IsInitialized gets true.
    _initialized = true;
    Log::Info("ADS: simulated SDK initialised");
    OnSdkInitialized.Invoke();
  });
}

void SimulatedAdMediationSdk::SetHasUserConsent(bool hasConsent) {
  Record("SetHasUserConsent", {Flag(hasConsent)});
  _consent = hasConsent;
}

void SimulatedAdMediationSdk::SetIsAgeRestrictedUser(bool isAgeRestricted) {
  Record("SetIsAgeRestrictedUser", {Flag(isAgeRestricted)});
  _ageRestricted = isAgeRestricted;
}

void SimulatedAdMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
  Record("CreateBanner", {adUnitId, AdViewPositionName(position)});
  // Creating a unit again reuses its entry and hides it. Create, show, create leaves Visible false
  // and CreateCount 2.
  AdViewState& s = _banners[adUnitId];
  s.Position = position;
  s.Visible = false;
  ++s.CreateCount;
}

void SimulatedAdMediationSdk::ShowBanner(const std::string& adUnitId) {
  Record("ShowBanner", {adUnitId});
  auto it = _banners.find(adUnitId);
  // Showing a unit that was not created is recorded but adds no entry, so Banner still returns
  // null for it.
  if (it != _banners.end()) it->second.Visible = true;
}

void SimulatedAdMediationSdk::HideBanner(const std::string& adUnitId) {
  Record("HideBanner", {adUnitId});
  auto it = _banners.find(adUnitId);
  if (it != _banners.end()) it->second.Visible = false;
}

void SimulatedAdMediationSdk::CreateMediumRectangle(const std::string& adUnitId, AdViewPosition position) {
  Record("CreateMediumRectangle", {adUnitId, AdViewPositionName(position)});
  AdViewState& s = _rectangles[adUnitId];
  s.Position = position;
  s.Visible = false;
  ++s.CreateCount;
}

void SimulatedAdMediationSdk::ShowMediumRectangle(const std::string& adUnitId) {
  Record("ShowMediumRectangle", {adUnitId});
  auto it = _rectangles.find(adUnitId);
  if (it != _rectangles.end()) it->second.Visible = true;
}

void SimulatedAdMediationSdk::HideMediumRectangle(const std::string& adUnitId) {
  Record("HideMediumRectangle", {adUnitId});
  auto it = _rectangles.find(adUnitId);
  if (it != _rectangles.end()) it->second.Visible = false;
}

// Takes the oldest queued outcome, or the format's default once the queue is empty. The queue
// belongs to the format, not the ad unit, so loads of different units draw from it in call order.
AdLoadOutcome SimulatedAdMediationSdk::NextLoad(AdFormat format) {
  auto& queue = _loadQueue[Index(format)];
  if (queue.empty()) return _defaultLoad[Index(format)];
  AdLoadOutcome next = queue.front();
  queue.pop_front();
  return next;
}

AdShowOutcome SimulatedAdMediationSdk::NextShow(AdFormat format) {
  auto& queue = _showQueue[Index(format)];
  if (queue.empty()) return _defaultShow[Index(format)];
  AdShowOutcome next = queue.front();
  queue.pop_front();
  return next;
}

void SimulatedAdMediationSdk::StartLoad(AdFormat format, const std::string& adUnitId) {
  // Chosen now, not when the delay ends, so call order decides who gets which outcome. With
  // Fails(7, 2.0) queued and the initial default, two loads at time 0 give the second unit its
  // loaded event at 0.5 and the first its failure at 2.0.
  const AdLoadOutcome outcome = NextLoad(format);
  // adUnitId is captured by value because the caller's string may be gone when the callback runs.
  _clock.After(outcome.Delay, [this, format, adUnitId, outcome] {
    const bool interstitial = format == AdFormat::Interstitial;
    if (outcome.Succeeds) {
      // Set before the event, so a handler may show the ad straight from the loaded notification.
      // A failed load leaves the flag alone, and an ad loaded earlier stays ready.
      _ready[Index(format)][adUnitId] = true;
      (interstitial ? OnInterstitialLoaded : OnRewardedAdLoaded).Invoke(adUnitId);
    } else {
      (interstitial ? OnInterstitialLoadFailed : OnRewardedAdLoadFailed).Invoke(adUnitId, outcome.ErrorCode);
    }
  });
}

// Ends in one of three ways: not ready, failed to display, or played through to the hidden event.
// The not-ready case returns before NextShow, so it uses up no scripted outcome.
void SimulatedAdMediationSdk::StartShow(AdFormat format, const std::string& adUnitId) {
  const bool interstitial = format == AdFormat::Interstitial;
  auto& ready = _ready[Index(format)];
  auto it = ready.find(adUnitId);
  if (it == ready.end() || !it->second) {
    // Even an immediate failure goes through the clock, so the handler is not called from inside
    // the show call.
    _clock.After(0, [this, interstitial, adUnitId] {
      (interstitial ? OnInterstitialDisplayFailed : OnRewardedAdDisplayFailed).Invoke(adUnitId, AdNotReadyErrorCode);
    });
    return;
  }
  it->second = false;  // a shown ad is used up; the next one must be loaded
  const AdShowOutcome outcome = NextShow(format);
  // The ready flag is already cleared here, so an ad that fails to display is used up too and
  // needs a new load.
  if (outcome.FailsToDisplay) {
    _clock.After(0, [this, interstitial, adUnitId, code = outcome.ErrorCode] {
      (interstitial ? OnInterstitialDisplayFailed : OnRewardedAdDisplayFailed).Invoke(adUnitId, code);
    });
    return;
  }
  // Only rewarded ads announce that they are displayed or give a reward; RewardAfter in an
  // interstitial's outcome is ignored.
  if (!interstitial) {
    _clock.After(0, [this, adUnitId] { OnRewardedAdDisplayed.Invoke(adUnitId); });
    // Reward and close are scheduled independently, both from the show call. The initial default
    // gives the reward at 4 seconds and closes at 5; Rewards(6.0, 5.0) delivers the reward one
    // second after the hidden event.
    if (outcome.RewardAfter)
      _clock.After(*outcome.RewardAfter,
                   [this, adUnitId, reward = outcome.Reward] { OnRewardedAdReceivedReward.Invoke(adUnitId, reward); });
  }
  _clock.After(outcome.CloseAfter, [this, interstitial, adUnitId] {
    (interstitial ? OnInterstitialHidden : OnRewardedAdHidden).Invoke(adUnitId);
  });
}

void SimulatedAdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
  Record("LoadInterstitial", {adUnitId});
  StartLoad(AdFormat::Interstitial, adUnitId);
}

bool SimulatedAdMediationSdk::IsInterstitialReady(const std::string& adUnitId) {
  Record("IsInterstitialReady", {adUnitId});
  // Slot 0 is the interstitial one, as in Index; rewarded ads use slot 1. Asking does not use up
  // the ad, but each query is recorded.
  auto it = _ready[0].find(adUnitId);
  return it != _ready[0].end() && it->second;
}

void SimulatedAdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                               const std::string& customData) {
  Record("ShowInterstitial", {adUnitId, placement, customData});
  StartShow(AdFormat::Interstitial, adUnitId);
}

void SimulatedAdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  Record("LoadRewardedAd", {adUnitId});
  StartLoad(AdFormat::Rewarded, adUnitId);
}

bool SimulatedAdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
  Record("IsRewardedAdReady", {adUnitId});
  auto it = _ready[1].find(adUnitId);
  return it != _ready[1].end() && it->second;
}

void SimulatedAdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                             const std::string& customData) {
  Record("ShowRewardedAd", {adUnitId, placement, customData});
  StartShow(AdFormat::Rewarded, adUnitId);
}

}  // namespace engine
