// The analytics SDK as the game sees it: initialisation, design events (an id, optionally with a
// numeric value) and remote configuration read as strings once the SDK reports it ready. How events
// travel and where the configuration comes from is the implementation's business.
#pragma once

#include <string>

#include "engine/sdk/SdkEvent.h"

namespace engine {

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void AddDesignEvent(const std::string& eventId) = 0;
  virtual void AddDesignEvent(const std::string& eventId, float value) = 0;

  // True once the remote configuration has arrived.
  virtual bool IsRemoteConfigsReady() = 0;
  // The configured value for `key`, or `defaultValue` when there is none.
  virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) = 0;

  // Raised every time the remote configuration has been (re)loaded.
  SdkEvent<> OnRemoteConfigsUpdated;
};

}  // namespace engine
