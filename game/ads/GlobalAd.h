// Tuning of the ad facade: the share of interstitial requests that are shown, and the switch that
// would turn a failed rewarded video into a success (off).
#pragma once

class GlobalAd {
 public:
  static constexpr float SHOW_INTERSTICIAL_RATE = 1.0f;
  static constexpr bool IS_FORCE_SUCCESE_VIDEO_AD = false;
};
