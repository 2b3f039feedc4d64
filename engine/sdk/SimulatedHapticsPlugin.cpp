// The in-process haptics plug-in.
#include "engine/sdk/SimulatedHapticsPlugin.h"

namespace engine {

// Every request is logged with the game time, and only preparing and releasing change state.
// Impacts and selection changes are recorded whether or not the generators are prepared, so a
// caller's order has to be checked through the log.
SimulatedHapticsPlugin::SimulatedHapticsPlugin(Scheduler* scheduler) : _clock(scheduler) {}

void SimulatedHapticsPlugin::PrepareGenerators() {
  _calls.Add("PrepareGenerators", {}, _clock.Now());
  _prepared = true;
}
void SimulatedHapticsPlugin::ImpactHeavy() { _calls.Add("ImpactHeavy", {}, _clock.Now()); }
void SimulatedHapticsPlugin::ImpactMedium() { _calls.Add("ImpactMedium", {}, _clock.Now()); }
void SimulatedHapticsPlugin::SelectionChanged() { _calls.Add("SelectionChanged", {}, _clock.Now()); }
void SimulatedHapticsPlugin::ReleaseGenerators() {
  _calls.Add("ReleaseGenerators", {}, _clock.Now());
  _prepared = false;
}

}  // namespace engine
