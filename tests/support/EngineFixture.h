// Test fixture: a fresh engine per test, ticked with the headless frame time (1/60 s).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<engine::Engine>(); }
  void TearDown() override { engine.reset(); }

  void Tick(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) engine->Tick(dt);
  }
  // Ticks until `seconds` of game time have passed.
  void RunSeconds(double seconds) {
    const long frames = static_cast<long>(seconds * 60.0 + 0.5);
    for (long i = 0; i < frames; ++i) engine->Tick(kFrame);
  }
  engine::World& World() { return engine->GetWorld(); }
  engine::GameObject* Create(const char* name, engine::Transform* parent = nullptr) {
    return engine::CreateGameObject(name, parent);
  }

  std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
