// The attribution API key, read from the process-wide deployment settings.
#include "game/analytics/GlobalWord.h"

#include "engine/sdk/DeploymentSettings.h"

const std::string& GlobalWord::ATTRIBUTION_API_KEY() {
  return engine::Deployment::Of().Settings().Get(engine::DeploymentSetting::AttributionApiKey);
}
