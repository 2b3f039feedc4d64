// Settings files: any bytes as the input settings and as the deployment settings (base file, no
// override, no environment).
#include <cstdint>
#include <optional>

#include "engine/input/InputSettings.h"
#include "engine/sdk/DeploymentSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  (void)engine::InputSettings::Parse(fuzz::Text(data, size), "Settings/InputSettings.json");
  engine::DeploymentSources sources;
  sources.BaseFile = fuzz::WriteScratch("Settings/Deployment.json", data, size);
  sources.Environment = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  (void)engine::DeploymentSettings::Load(sources);
  return 0;
}
