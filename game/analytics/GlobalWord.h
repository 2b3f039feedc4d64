// The install-attribution SDK's API key: a deployment setting (engine/sdk/DeploymentSettings.h),
// never a literal in code; read it, never log it.
#pragma once

#include <string>

class GlobalWord {
 public:
  static const std::string& ATTRIBUTION_API_KEY();
};
