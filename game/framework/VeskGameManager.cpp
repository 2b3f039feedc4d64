// Start-up and resume of the application: attribution connects, frame rate and log switch.
#include "game/framework/VeskGameManager.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/sdk/Sdk.h"
#include "game/analytics/GlobalWord.h"
#include "game/framework/GlobalPlayerPrefKey.h"
#include "game/framework/VeskCreativeManager.h"
#include "game/framework/VeskVibrateManager.h"

// Runs the start-up and resume steps and fronts the stored stage number, the lap timer and the
// analytics facade. Start makes the timer, connects attribution and starts the settings routine; a
// pause callback with false leads to OnResume, which connects again through the same helper. Stage
// reads and writes go straight to the preference store, so no copy is kept here that could go
// stale.
void VeskGameManager::ConnectAttribution() {
  engine::Sdk::Attribution()->GetInstance(GlobalWord::ATTRIBUTION_API_KEY()).Connect();
}

void VeskGameManager::Start() {
  _veskTimer = std::make_unique<VeskTimer>();
  ConnectAttribution();
  engine::StartRoutine(*this, InitGameSettings());
}

engine::Routine VeskGameManager::InitGameSettings() {
  co_await engine::NextFrame{};
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  // Comes after the one-frame wait, so anything logged in the start frame still meets the log's
  // earlier setting.
  engine::Log::SetEnabled(false);
}

engine::Routine VeskGameManager::OnResume() {
  ConnectAttribution();
  co_return;
}

void VeskGameManager::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) engine::StartRoutine(*this, OnResume());
}

int VeskGameManager::CurrentStageNum() {
  return engine::Preferences::Of().GetInt(GlobalPlayerPrefKey::CurrentStageNum, 1);
}

void VeskGameManager::SetCurrentStageNum(int stage) {
  engine::Preferences::Of().SetInt(GlobalPlayerPrefKey::CurrentStageNum, stage);
}

float VeskGameManager::GetElapsedGameTime() {
  return _veskTimer ? _veskTimer->GetElapsedGameTime() : 0.0f;
}

void RegisterGameManagerTypes(engine::TypeRegistry& registry) {
  registry.Component<VeskGameManager>("VeskGameManager");
  registry.Component<VeskCreativeManager>("VeskCreativeManager");
  registry.Component<VeskVibrateManager>("VeskVibrateManager");
}

AnalyticsService& VeskGameManager::Analytics() {
  // The manager owns the facade, so the returned reference must not be kept longer than the
  // manager lives.
  if (!_analytics) _analytics = std::make_unique<AnalyticsService>();
  return *_analytics;
}

void VeskGameManager::SendGameState(GameState state) {
  // The stage is read at the moment of sending: if stage 4 is stored before a win on stage 3 is
  // sent, the event carries 4.
  if (VeskGameManager* manager = I()) manager->Analytics().SendGameState(CurrentStageNum(), state);
}
