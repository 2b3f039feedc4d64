// BridgeGimmick: the bridge a character crosses from one field to the next. Its deck root is scaled
// along Z to show how far the deck is built; Init opens the far end (end wall off) for the owner.
#pragma once

#include <limits>

#include "game/stage/BaseGimmick.h"

class BridgeGimmick : public BaseGimmick {
 public:
  float MaxPosZ() const { return _maxPosZ; }
  float ProgressRate() const { return _progressRate; }
  engine::Transform* RoadRoot() const { return _roadRoot.Get(); }

  void Init(int charaId) override;
  // The whole deck shown and the bridge marked complete.
  virtual void Complete();
  // The deck back to length zero and hidden.
  virtual void Reset();
  // Extends the deck toward `posZ`; this bridge has no deck to build, so it does nothing.
  virtual void UpdateRoadLength(float posZ);
  // The farthest world Z a character may walk to on the deck: no limit on a bridge without a
  // deck to build.
  virtual float WalkableEndZ() const;

  // For bridges built in code (tests, tools).
  void SetRoadRoot(engine::Transform* roadRoot) { _roadRoot = roadRoot; }

  template <class D>
  static void Describe(D& d) {
    BaseGimmick::Describe(d);
    d.Field("_roadRoot", &BridgeGimmick::_roadRoot);
  }

 protected:
  engine::Ref<engine::Transform> _roadRoot;
  float _maxPosZ = 0.0f;
  float _progressRate = 0.0f;
};
