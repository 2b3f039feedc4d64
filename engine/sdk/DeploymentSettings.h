// Deployment settings of the SDKs: the ad-mediation SDK key, the ad unit ids and the attribution API
// key. They come from the built-in settings file, then an optional override file in the application
// data path, then environment variables (SNOWROLL_ + the name in upper snake case), each layer
// replacing the one before. Values are secrets: no message, log line or record ever shows one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;

// Names of the settings (members of the settings files).
struct DeploymentSetting {
  static constexpr std::string_view AdSdkKey = "adSdkKey";
  static constexpr std::string_view BannerAdUnitId = "bannerAdUnitId";
  static constexpr std::string_view RectangleAdUnitId = "rectangleAdUnitId";
  static constexpr std::string_view InterstitialAdUnitId = "interstitialAdUnitId";
  static constexpr std::string_view VideoAdUnitId = "videoAdUnitId";
  static constexpr std::string_view AttributionApiKey = "attributionApiKey";
};

struct DeploymentSources {
  std::string BaseFile;      // must exist
  std::string OverrideFile;  // may be empty or absent
  // Looks an environment variable up; empty function: the process environment.
  std::function<std::optional<std::string>(const std::string&)> Environment;
};

class DeploymentSettings {
 public:
  DeploymentSettings() = default;

  static Result<DeploymentSettings> Load(const DeploymentSources& sources);

  // The value of a setting; empty when not configured or unknown.
  const std::string& Get(std::string_view name) const;
  // Where a setting's value came from ("default", a file path or an environment variable name).
  std::string SourceOf(std::string_view name) const;

  // "adSdkKey" -> "SNOWROLL_AD_SDK_KEY".
  static std::string EnvironmentName(std::string_view name);

  // Built-in file: <asset root>/Settings/Deployment.json (the engine's asset root: the folder its
  // asset database reads, else $SNOWROLL_ASSETS or the build's asset folder); override:
  // <the engine's data path>/Settings/Deployment.json.
  static DeploymentSources DefaultSources(Engine& engine);

 private:
  struct Entry {
    std::string value;
    std::string source;
  };
  std::map<std::string, Entry, std::less<>> _values;
};

// The engine's deployment settings (a service), loaded from DeploymentSettings::DefaultSources on
// first use. A load error is logged once (it names the file and member, never a value) and leaves
// every setting empty.
class Deployment : public Service {
 public:
  explicit Deployment(Engine& engine) : _engine(engine) {}

  // The running engine's (created on first use).
  static Deployment& Of();

  const DeploymentSettings& Settings();
  // What the load gave: an error when the files or the environment held something unusable.
  Status LoadStatus();
  // Uses `settings` from now on instead of what the files say (tests, tools).
  void Use(DeploymentSettings settings);

 private:
  Engine& _engine;
  std::optional<DeploymentSettings> _settings;
  Status _status;
};

}  // namespace engine
