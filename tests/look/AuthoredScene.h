// AuthoredScene: one of the game's own scenes, loaded as the game loads it (the real assets, a
// fresh data folder, the default portrait screen) and run one frame, for tests that look at it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempDir.h"

namespace look {

constexpr float kFrame = 1.0f / 60.0f;

struct AuthoredScene {
  // Loads `scene` (at the stored stage `stage` when given, else as a fresh player finds it); a
  // failure is a test failure (check Loaded()).
  explicit AuthoredScene(const std::string& scene, std::optional<int> stage = std::nullopt) {
    engine::Screen::Of(engine).SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    app::StartSettings settings;
    settings.assetsDir = SNOWROLL_ASSETS_DIR;
    settings.dataDir = temp.Str();
    settings.stage = stage;
    if (!app::PrepareEngine(engine, settings)) {
      ADD_FAILURE() << "the engine did not start";
      return;
    }
    const engine::Status s = app::StartScene(engine, scene);
    if (!s) {
      ADD_FAILURE() << scene << ": " << s.ErrorMessage();
      return;
    }
    loaded = true;
    engine.Tick(kFrame);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Tick(kFrame);
  }

  testing_support::TempDir temp;
  engine::Engine engine;
  bool loaded = false;
};

}  // namespace look
