// Loading and validating the deployment settings (file, override file, environment).
#include "engine/sdk/DeploymentSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataPath.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Builds deployment settings from three layers, each overriding the one before: a required base
// file, an optional override file, then environment variables. A table of rules names the accepted
// settings, and a value is checked against its rule before it is merged, so one bad value in any
// layer fails the whole load. Deployment runs the load on first use and keeps the outcome, falling
// back to empty settings when it fails.
struct Rule {
  std::string_view name;
  size_t length;  // 0: any length
  bool (*allowed)(char);
  const char* expected;
};

// The cast matters because isalnum is undefined for a negative char, which bytes above 0x7f are
// where char is signed.
bool KeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool UpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
// Bytes from 0x80 up pass, so UTF-8 text is accepted; control characters and DEL are refused.
bool Printable(char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; }

// A row here is enough to make a setting known to the files, the environment lookup and the list
// in the unknown-setting message.
const Rule kRules[] = {
    {DeploymentSetting::AdSdkKey, 86, KeyChar, "86 characters of letters, digits, '-' and '_', or empty"},
    {DeploymentSetting::BannerAdUnitId, 0, Printable, "a string of printable characters"},
    {DeploymentSetting::RectangleAdUnitId, 0, Printable, "a string of printable characters"},
    {DeploymentSetting::InterstitialAdUnitId, 0, Printable, "a string of printable characters"},
    {DeploymentSetting::VideoAdUnitId, 0, Printable, "a string of printable characters"},
    {DeploymentSetting::AttributionApiKey, 32, UpperOrDigit, "32 upper-case letters and digits, or empty"},
};

// Returns a pointer into the static table, or null for an unknown name.
const Rule* FindRule(std::string_view name) {
  for (const Rule& r : kRules)
    if (r.name == name) return &r;
  return nullptr;
}

// Checks a value against its rule; the message describes the value only by its length.
Status Validate(const Rule& rule, const std::string& value, const std::string& where) {
  bool ok = true;
  // An empty value skips both the length and the character check, so a later layer can blank a
  // setting that an earlier one filled.
  if (!value.empty()) {
    if (rule.length != 0 && value.size() != rule.length) ok = false;
    for (char c : value)
      if (!rule.allowed(c)) ok = false;
  }
  if (ok) return {};
  return MakeError(where + ": expected " + rule.expected + " (got " + std::to_string(value.size()) +
                   " characters that do not fit)");
}

std::string KnownNames() {
  std::string names;
  for (const Rule& r : kRules) {
    if (!names.empty()) names += ", ";
    names += r.name;
  }
  return names;
}

}  // namespace

// Puts an underscore before each capital except a leading one, then upper-cases everything:
// "AdSdkKey" becomes SNOWROLL_AD_SDK_KEY. Digits get no underscore, and adjacent capitals are
// split, so "AB" ends in A_B.
std::string DeploymentSettings::EnvironmentName(std::string_view name) {
  std::string out = "SNOWROLL_";
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0) out += '_';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// Reads one settings file into `into`. A missing optional file is no error.
static Status ReadLayer(const std::string& path, bool required,
                        std::map<std::string, std::pair<std::string, std::string>, std::less<>>& into) {
  std::error_code ec;
  // With the error code overload a failed lookup gives false instead of throwing; a directory at
  // this path also counts as missing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (!required) return {};
    return MakeError(path + ": deployment settings file not found");
  }
  Result<std::string> text = ReadWholeFile(path);
  if (!text) return text.TakeError();
  // The false argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested next.
  const nlohmann::json doc = nlohmann::json::parse(text.Value(), nullptr, false);
  if (doc.is_discarded()) return MakeError(path + ": not valid JSON");
  if (!doc.is_object()) return MakeError(path + ": expected a JSON object of settings");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string where = path + ": member \"" + it.key() + "\"";
    const Rule* rule = FindRule(it.key());
    if (!rule) return MakeError(where + ": unknown setting (known: " + KnownNames() + ")");
    if (!it.value().is_string()) return MakeError(where + ": expected a string");
    const std::string value = it.value().get<std::string>();
    Status valid = Validate(*rule, value, where);
    if (!valid) return valid;
    // Replaces the entry of an earlier layer and records this path as its source. Entries merged
    // before a later error stay in the map, so callers drop it on failure.
    into[it.key()] = {value, path};
  }
  return {};
}

Result<DeploymentSettings> DeploymentSettings::Load(const DeploymentSources& sources) {
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> merged;
  if (Status s = ReadLayer(sources.BaseFile, true, merged); !s) return s.TakeError();
  if (!sources.OverrideFile.empty())
    if (Status s = ReadLayer(sources.OverrideFile, false, merged); !s) return s.TakeError();

  for (const Rule& rule : kRules) {
    const std::string var = EnvironmentName(rule.name);
    std::optional<std::string> value;
    // A supplied lookup replaces the process environment entirely; getenv is not consulted even
    // for names it does not have.
    if (sources.Environment) {
      value = sources.Environment(var);
    } else if (const char* raw = std::getenv(var.c_str())) {
      value = std::string(raw);
    }
    // An unset variable keeps the file's value, whereas one set to an empty string overrides it.
    if (!value) continue;
    Status valid = Validate(rule, *value, "environment variable " + var);
    if (!valid) return valid.TakeError();
    merged[std::string(rule.name)] = {*value, var};
  }

  DeploymentSettings settings;
  for (auto& [name, entry] : merged) settings._values[name] = {entry.first, entry.second};
  return settings;
}

// The shared static string lets a missing name return a valid reference; otherwise the reference
// points into this object and must not outlive it.
const std::string& DeploymentSettings::Get(std::string_view name) const {
  static const std::string empty;
  auto it = _values.find(name);
  return it == _values.end() ? empty : it->second.value;
}

std::string DeploymentSettings::SourceOf(std::string_view name) const {
  auto it = _values.find(name);
  return it == _values.end() ? std::string("default") : it->second.source;
}

DeploymentSources DeploymentSettings::DefaultSources(Engine& engine) {
  DeploymentSources sources;
  // The built-in assets of the engine (the browser's packaged /assets, or the folder the command
  // line named), else the default root.
  const AssetDatabase* assets = engine.Find<AssetDatabase>();
  const std::string root = assets ? assets->Root() : AssetDatabase::DefaultRoot();
  sources.BaseFile = root + "/Settings/Deployment.json";
  const std::string& dataPath = engine.Of<DataPath>().Get();
  // Without a data path OverrideFile stays empty, and Load then skips that layer.
  if (!dataPath.empty()) sources.OverrideFile = dataPath + "/Settings/Deployment.json";
  return sources;
}

Deployment& Deployment::Of() { return Engine::Current().Of<Deployment>(); }

const DeploymentSettings& Deployment::Settings() {
  if (!_settings) {
    Result<DeploymentSettings> loaded = DeploymentSettings::Load(DeploymentSettings::DefaultSources(_engine));
    if (loaded) {
      _settings = std::move(loaded.Value());
      _status = {};
    } else {
      // Storing empty settings also marks the load as done, so a failure is logged once and not
      // retried on the next call.
      _settings = DeploymentSettings{};
      _status = loaded.TakeError();
      Log::Error("SETTINGS: " + _status.ErrorMessage());
    }
  }
  return *_settings;
}

Status Deployment::LoadStatus() {
  // Forces the load first, since the status means nothing until it has run.
  Settings();
  return _status;
}

// Called before the first Settings(), this prevents the load from files and environment; called
// later, it replaces the result and clears any earlier error.
void Deployment::Use(DeploymentSettings settings) {
  _settings = std::move(settings);
  _status = {};
}

}  // namespace engine
