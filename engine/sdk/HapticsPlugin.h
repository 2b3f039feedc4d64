// The haptics plug-in as the game sees it: feedback generators prepared and released around use,
// two impact strengths and the selection-change tick.
#pragma once

namespace engine {

class HapticsPlugin {
 public:
  virtual ~HapticsPlugin() = default;
  virtual void PrepareGenerators() = 0;
  virtual void ImpactHeavy() = 0;
  virtual void ImpactMedium() = 0;
  virtual void SelectionChanged() = 0;
  virtual void ReleaseGenerators() = 0;
};

}  // namespace engine
