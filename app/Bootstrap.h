// Start-up shared by every front end: registers every component and data type the documents can
// name, points the engine at its assets and data folder, applies data overrides and loads the
// first scene. Errors come back as values naming the file and member.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "app/Options.h"

namespace app {

// Registers the engine's and the game's types with the process-wide registry (once).
void RegisterAllTypes();

struct StartSettings {
  std::string assetsDir;  // empty: the default root
  std::string dataDir;    // empty: the platform default
  std::vector<std::string> sets;  // "Asset.Field=VALUE"
  bool seeded = false;  // false: the global random generator is left as it is
  unsigned seed = 0;
  std::optional<int> stage;  // set: stored as the stage number to play before any scene starts
};

// The start settings the command line asks for. Without --seed the global random generator is
// seeded from the clock, so every launch lays out a different first play; --seed N repeats one.
StartSettings SettingsFrom(const Options& options);

// A seed taken from the clock (nanoseconds since the epoch, mixed down to 32 bits).
unsigned ClockSeed();

// Prepares a fresh engine: asset root, data path, scene loader, random seed, data overrides.
engine::Status PrepareEngine(engine::Engine& engine, const StartSettings& settings);

// Where the data asset of a record type lives: "Data/<Asset>", or "Settings/Outline" for
// OutlineSettings.
std::string DataAssetPath(const std::string& assetName);

// Applies one "Asset.Field=VALUE" override to the data asset DataAssetPath(Asset) (kept in the asset
// cache, so every later load of it, across scene reloads, sees the new value).
engine::Status ApplyOverride(engine::Engine& engine, const std::string& assignment);

// Loads a scene by name now; the error names the scene file and what is wrong in it.
engine::Status StartScene(engine::Engine& engine, const std::string& name);

}  // namespace app
