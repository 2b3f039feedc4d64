// Names of the ad kinds as event ids spell them.
#include "game/analytics/AdsType.h"

std::string AdsTypeName(AdsType type) {
  switch (type) {
    case AdsType::None: return "None";
    case AdsType::Reward: return "Reward";
    case AdsType::Interstitial: return "Interstitial";
    case AdsType::Banner: return "Banner";
    case AdsType::Rectangle: return "Rectangle";
  }
  return std::to_string(static_cast<int>(type));
}
