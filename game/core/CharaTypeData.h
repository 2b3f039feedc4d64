// CharaTypeData: per-level player size and walking speed, kept for the authored assets; no game
// operation reads it.
#pragma once

#include <vector>

struct CharaTypeData {
  float RotateSpeed = 0.0f;
  std::vector<float> PlayerScaleByLevel;
  std::vector<float> PlayerMoveSpeedByLevel;

  template <class D>
  static void Describe(D& d) {
    d.Field("RotateSpeed", &CharaTypeData::RotateSpeed);
    d.Field("PlayerScaleByLevel", &CharaTypeData::PlayerScaleByLevel);
    d.Field("PlayerMoveSpeedByLevel", &CharaTypeData::PlayerMoveSpeedByLevel);
  }
};
