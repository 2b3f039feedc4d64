// The in-process analytics SDK.
#include "engine/sdk/SimulatedAnalyticsSdk.h"

#include <cstdio>

namespace engine {

// Calls are logged with the game time, and design events are also kept as typed entries. The first
// Initialize schedules DeliverRemoteConfigs, which opens the configuration to readers; until then
// lookups return the caller's default.
SimulatedAnalyticsSdk::SimulatedAnalyticsSdk(Scheduler* scheduler) : _clock(scheduler) {}

void SimulatedAnalyticsSdk::Initialize() {
  _calls.Add("Initialize", {}, _clock.Now());
  if (_initialized) return;
  _initialized = true;
  // The delay is read only on the first Initialize. If it is unset then, just a direct
  // DeliverRemoteConfigs call makes the values available.
  if (_delay) _clock.After(*_delay, [this] { DeliverRemoteConfigs(); });
}

void SimulatedAnalyticsSdk::DeliverRemoteConfigs() {
  // Set before the event so that handlers can read values at once.
  _ready = true;
  OnRemoteConfigsUpdated.Invoke();
}

void SimulatedAnalyticsSdk::AddDesignEvent(const std::string& eventId) {
  _calls.Add("AddDesignEvent", {eventId}, _clock.Now());
  _events.push_back({eventId, std::nullopt});
}

void SimulatedAnalyticsSdk::AddDesignEvent(const std::string& eventId, float value) {
  char text[32];
  // The log text has six significant digits, so 1234567 becomes 1.23457e+06; the stored event
  // keeps the float itself.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  _calls.Add("AddDesignEvent", {eventId, text}, _clock.Now());
  _events.push_back({eventId, value});
}

bool SimulatedAnalyticsSdk::IsRemoteConfigsReady() {
  _calls.Add("IsRemoteConfigsReady", {}, _clock.Now());
  return _ready;
}

std::string SimulatedAnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key,
                                                                 const std::string& defaultValue) {
  _calls.Add("GetRemoteConfigsValueAsString", {key, defaultValue}, _clock.Now());
  if (!_ready) return defaultValue;
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second;
}

}  // namespace engine
