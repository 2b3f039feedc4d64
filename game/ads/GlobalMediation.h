// The ad-mediation SDK key and the ad unit ids. They are deployment settings (see
// engine/sdk/DeploymentSettings.h), never literals in code; read them, never log them.
#pragma once

#include <string>

class GlobalMediation {
 public:
  static const std::string& SDK_KEY();
  static const std::string& BANNER_ID();
  static const std::string& RECTANGLE_ID();
  static const std::string& INTERSTICIAL_ID();
  static const std::string& VIDEO_AD_ID();
};
