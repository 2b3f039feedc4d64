// Names of the screen positions of the ad-mediation SDK (used by call records and diagnostics).
#include "engine/sdk/AdMediationSdk.h"

namespace engine {

const char* AdViewPositionName(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopLeft: return "TopLeft";
    case AdViewPosition::TopCenter: return "TopCenter";
    case AdViewPosition::TopRight: return "TopRight";
    case AdViewPosition::Centered: return "Centered";
    case AdViewPosition::CenterLeft: return "CenterLeft";
    case AdViewPosition::CenterRight: return "CenterRight";
    case AdViewPosition::BottomLeft: return "BottomLeft";
    case AdViewPosition::BottomCenter: return "BottomCenter";
    case AdViewPosition::BottomRight: return "BottomRight";
  }
  return "?";
}

}  // namespace engine
