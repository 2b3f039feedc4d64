// VeskGameManager: the application-level manager. Its start step connects the install-attribution
// SDK and, one frame later, sets 60 frames per second and switches the engine log off; every
// return from the background connects again. It also reads and writes the persisted stage number
// and keeps a game-time lap timer. Survives scene loads by default, so its start runs once a run.
#pragma once

#include <memory>

#include "engine/task/Routine.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/GameState.h"
#include "game/core/VeskSingletonBehaviour.h"
#include "game/framework/VeskTimer.h"

namespace engine {
class TypeRegistry;
}

class VeskGameManager : public VeskSingletonBehaviour<VeskGameManager> {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Start() override;
  void OnApplicationPause(bool pauseStatus) override;

  // The one-frame-delayed settings routine (the start step starts it).
  engine::Routine InitGameSettings();

  // The stage number in the preference store; 1 when never written.
  static int CurrentStageNum();
  static void SetCurrentStageNum(int stage);

  // The analytics facade of this run, made on first use (it initialises the analytics SDK).
  AnalyticsService& Analytics();
  // Sends `state` for the stage being played (CurrentStageNum) through the manager of the scene;
  // without a manager nothing is sent.
  static void SendGameState(GameState state);

  // Lap time of the manager's timer (0 before the start step made it).
  float GetElapsedGameTime();
  VeskTimer* Timer() const { return _veskTimer.get(); }

  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
  }

 private:
  engine::Routine OnResume();
  static void ConnectAttribution();

  std::unique_ptr<VeskTimer> _veskTimer;
  std::unique_ptr<AnalyticsService> _analytics;
};

// Registers VeskGameManager, VeskCreativeManager and VeskVibrateManager.
void RegisterGameManagerTypes(engine::TypeRegistry& registry);
