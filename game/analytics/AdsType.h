// Ad kinds written into analytics event ids by their member names.
#pragma once

#include <string>

enum class AdsType {
  None = 0,
  Reward = 1,
  Interstitial = 2,
  Banner = 3,
  Rectangle = 4,
};

// The member name, or the number for a value outside the enumeration.
std::string AdsTypeName(AdsType type);
