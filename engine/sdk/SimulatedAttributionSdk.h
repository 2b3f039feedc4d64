// An in-process install-attribution SDK: one client per API key, counting connects. The key is
// kept only for comparison and recorded redacted.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SimulationClock.h"

namespace engine {

class SimulatedAttributionSdk : public AttributionSdk {
 public:
  explicit SimulatedAttributionSdk(Scheduler* scheduler = nullptr);

  AttributionClient& GetInstance(const std::string& apiKey) override;

  const SdkCallLog& Calls() const { return _calls; }
  // Connects made through the client of `apiKey` (0 when none was asked for).
  int ConnectCount(const std::string& apiKey) const;
  int TotalConnectCount() const;

 private:
  class Client : public AttributionClient {
   public:
    explicit Client(SimulatedAttributionSdk& owner) : _owner(owner) {}
    void Connect() override;
    int Connects = 0;

   private:
    SimulatedAttributionSdk& _owner;
  };

  SimulationClock _clock;
  SdkCallLog _calls;
  std::map<std::string, std::unique_ptr<Client>> _clients;
};

}  // namespace engine
