// Start-up shared by the desktop, headless and browser front ends.
#include "app/Bootstrap.h"

#include <chrono>
#include <cstdint>
#include <typeindex>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPath.h"
#include "engine/render/OutlineSettings.h"
#include "game/AllTypes.h"
#include "game/SceneContents.h"
#include "game/framework/VeskGameManager.h"

namespace app {

// Turns parsed options into an engine that is ready to run a scene. SettingsFrom copies the
// options that matter at start-up, PrepareEngine applies them in a fixed order, and StartScene
// loads the scene, so it has to come after PrepareEngine. The first step that fails ends the
// sequence and hands its error to the caller. Type registration sits behind a static flag, so a
// second engine in the same process skips it.
void RegisterAllTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  ::RegisterAllTypes(engine::TypeRegistry::Global());
}

StartSettings SettingsFrom(const Options& o) {
  StartSettings settings;
  settings.assetsDir = o.assetsDir;
  settings.dataDir = o.dataDir;
  settings.sets = o.sets;
  settings.stage = o.stage;
  settings.seeded = true;
  settings.seed = o.seed ? *o.seed : ClockSeed();
  return settings;
}

unsigned ClockSeed() {
  uint64_t x = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  x ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) * 0x9E3779B97F4A7C15ull;
  // Final mix of a 64-bit hash, so launches a few nanoseconds apart still differ in every bit.
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  x ^= x >> 33;
  return static_cast<unsigned>(x ^ (x >> 32));
}

engine::Status PrepareEngine(engine::Engine& engine, const StartSettings& settings) {
  RegisterAllTypes();
  auto& assets = engine.Of<engine::AssetDatabase>();
  if (!settings.assetsDir.empty()) assets.SetRoot(settings.assetsDir);
  auto& dataPath = engine.Of<engine::DataPath>();
  if (!settings.dataDir.empty()) dataPath.Set(settings.dataDir);
  // Temporaries of writes a killed run left in the data folder (preferences, recordings).
  engine::RemoveStaleTemporaries(dataPath.Get());
  // A game scene without the objects it must hold is refused at load, like a broken document.
  engine::InstallSceneLoader(engine, &CheckSceneContents);
  if (settings.seeded) engine::Random::Seed(settings.seed);
  for (const std::string& assignment : settings.sets)
    if (engine::Status s = ApplyOverride(engine, assignment); !s) return s;
  if (settings.stage) VeskGameManager::SetCurrentStageNum(*settings.stage);
  return {};
}

std::string DataAssetPath(const std::string& assetName) {
  // The few settings records that live outside Data/, by their type name.
  if (assetName == "OutlineSettings") return std::string(engine::OutlineSettings::kPath);
  return "Data/" + assetName;
}

engine::Status ApplyOverride(engine::Engine& engine, const std::string& assignment) {
  engine::Result<Override> parts = SplitOverride(assignment);
  if (!parts) return parts.TakeError();
  const std::string& assetName = parts->asset;
  const std::string& field = parts->field;
  const std::string& value = parts->value;

  auto& assets = engine.Of<engine::AssetDatabase>();
  const engine::TypeRegistry::DataType* type = assets.Registry().FindData(assetName);
  if (!type) return engine::MakeError("--set: no data asset type named \"" + assetName + "\"");
  const std::string path = DataAssetPath(assetName);
  engine::Result<std::shared_ptr<void>> record = assets.LoadUntyped(path, type->type);
  if (!record) return engine::MakeError("--set " + assignment + ": " + record.ErrorMessage());
  if (engine::Status s = type->setField(record.Value().get(), field, value); !s)
    return engine::MakeError("--set " + assignment + ": " + s.ErrorMessage());
  return {};
}

engine::Status StartScene(engine::Engine& engine, const std::string& name) {
  return engine.GetWorld().LoadSceneNow(name);
}

}  // namespace app
