// The install-attribution SDK as the game sees it: an instance for an API key, and a connect call
// made at start and at every return from the background. What a connect sends is not our concern.
#pragma once

#include <string>

namespace engine {

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;
  virtual void Connect() = 0;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  // The instance for `apiKey` (the same one for the same key); owned by the SDK.
  virtual AttributionClient& GetInstance(const std::string& apiKey) = 0;
};

}  // namespace engine
