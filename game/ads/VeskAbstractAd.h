// Base of the four ad wrappers: the callbacks and flags the ad facade fills in before each request,
// and the SDK the wrapper talks to. One-shot callbacks are taken out before they run, so a callback
// may set its successor.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdMediationSdk.h"

class VeskAbstractAd {
 public:
  VeskAbstractAd(const VeskAbstractAd&) = delete;
  VeskAbstractAd& operator=(const VeskAbstractAd&) = delete;
  virtual ~VeskAbstractAd() = default;

  std::string AdUnitId;
  std::function<void()> OnLoaded;            // once per load, then cleared
  std::function<void()> OnFailedToLoad;      // once per failed load, then cleared
  std::function<void()> WillShow;            // at the start of every Show
  std::function<void()> OnVideoAdSucceeded;  // video: the reward was granted
  std::function<void()> OnVideoAdClosed;     // video: closed
  std::function<void()> OnFailed;            // once when a loaded ad fails to display, then cleared
  std::function<void()> OnClosed;            // interstitial: every close (kept)
  bool IsShow = false;

  virtual bool Show() = 0;
  virtual void Hide() = 0;
  virtual void DisposeAd() = 0;
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual bool IsMasterEnabled() { return true; }

 protected:
  explicit VeskAbstractAd(std::shared_ptr<engine::AdMediationSdk> sdk) : _sdk(std::move(sdk)) {}
  engine::AdMediationSdk& Sdk() const { return *_sdk; }
  // Calls a callback if set.
  static void Call(const std::function<void()>& callback) {
    if (callback) callback();
  }
  // Calls a one-shot callback if set; it is cleared first.
  static void CallOnce(std::function<void()>& callback) {
    if (!callback) return;
    auto taken = std::move(callback);
    callback = nullptr;
    taken();
  }

 private:
  std::shared_ptr<engine::AdMediationSdk> _sdk;
};
