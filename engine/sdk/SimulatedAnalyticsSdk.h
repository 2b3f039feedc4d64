// An in-process analytics SDK: records design events and calls, and delivers a scripted remote
// configuration after a delay of game time (or never). Deterministic; for tests and headless runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SimulationClock.h"

namespace engine {

struct DesignEvent {
  std::string EventId;
  std::optional<float> Value;
};

class SimulatedAnalyticsSdk : public AnalyticsSdk {
 public:
  explicit SimulatedAnalyticsSdk(Scheduler* scheduler = nullptr);

  // Scripting: the configuration handed out, and how long after Initialize it arrives (nullopt: never).
  void SetRemoteConfigs(std::map<std::string, std::string> values) { _values = std::move(values); }
  void SetRemoteConfigDelay(std::optional<double> delay) { _delay = delay; }
  // Delivers the configuration now (ready + update notification), whatever the delay says.
  void DeliverRemoteConfigs();

  const SdkCallLog& Calls() const { return _calls; }
  const std::vector<DesignEvent>& DesignEvents() const { return _events; }
  bool IsInitialized() const { return _initialized; }

  // AnalyticsSdk
  void Initialize() override;
  void AddDesignEvent(const std::string& eventId) override;
  void AddDesignEvent(const std::string& eventId, float value) override;
  bool IsRemoteConfigsReady() override;
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;

 private:
  SimulationClock _clock;
  SdkCallLog _calls;
  std::vector<DesignEvent> _events;
  std::map<std::string, std::string> _values;
  std::optional<double> _delay = 1.0;
  bool _initialized = false;
  bool _ready = false;
};

}  // namespace engine
