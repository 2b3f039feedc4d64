// An in-process haptics plug-in: records each request and whether the generators are prepared.
#pragma once

#include "engine/sdk/HapticsPlugin.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SimulationClock.h"

namespace engine {

class SimulatedHapticsPlugin : public HapticsPlugin {
 public:
  explicit SimulatedHapticsPlugin(Scheduler* scheduler = nullptr);

  void PrepareGenerators() override;
  void ImpactHeavy() override;
  void ImpactMedium() override;
  void SelectionChanged() override;
  void ReleaseGenerators() override;

  const SdkCallLog& Calls() const { return _calls; }
  bool IsPrepared() const { return _prepared; }

 private:
  SimulationClock _clock;
  SdkCallLog _calls;
  bool _prepared = false;
};

}  // namespace engine
