// The in-process install-attribution SDK.
#include "engine/sdk/SimulatedAttributionSdk.h"

namespace engine {

// GetInstance creates a client on first use of a key and returns the same one afterwards. Clients
// write to their owner's call log and clock, so they must not be used after the simulator is
// destroyed.
SimulatedAttributionSdk::SimulatedAttributionSdk(Scheduler* scheduler) : _clock(scheduler) {}

AttributionClient& SimulatedAttributionSdk::GetInstance(const std::string& apiKey) {
  _calls.Add("GetInstance", {SdkCallLog::Redacted(apiKey)}, _clock.Now());
  auto& client = _clients[apiKey];
  if (!client) client = std::make_unique<Client>(*this);
  return *client;
}

void SimulatedAttributionSdk::Client::Connect() {
  ++Connects;
  _owner._calls.Add("Connect", {}, _owner._clock.Now());
}

int SimulatedAttributionSdk::ConnectCount(const std::string& apiKey) const {
  auto it = _clients.find(apiKey);
  return it == _clients.end() ? 0 : it->second->Connects;
}

// Logged connects carry no key, so this counts across clients: two through one and one through
// another give 3.
int SimulatedAttributionSdk::TotalConnectCount() const { return _calls.Count("Connect"); }

}  // namespace engine
