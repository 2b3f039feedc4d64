// The play's start (stage, characters, opening camera, countdown) and its end: what the popup shows,
// the stage number after a win, the bonus run handed on, and the analytics game states.
#include "game/core/InGameSceneVM.h"

#include "engine/core/Engine.h"
#include "engine/task/Delay.h"
#include "game/analytics/AnalyticsService.h"
#include "game/camera/CameraController.h"
#include "game/core/BonusRun.h"
#include "game/core/Parameter.h"
#include "game/framework/GlobalSceneName.h"
#include "game/framework/UIController.h"
#include "game/framework/VeskGameManager.h"
#include "game/framework/VeskPopupManager.h"
#include "game/stage/StageManager.h"
#include "game/util/VeskAdvancedDebugLog.h"

void InGameSceneVM::SetStage(StageManager* stage) { _stage = stage; }

void InGameSceneVM::Start() { Init(std::make_shared<InGameSceneModel>()); }

void InGameSceneVM::Init(std::shared_ptr<InGameSceneModel> prop) {
  StageManager* stage = _stage.Get();
  if (!stage || !prop->Stage()) {
    _startError = !stage ? "InGameSceneVM: no StageManager (_stage) to lay out the stage"
                         : "InGameSceneVM: no stage data (Parameter._stage)";
    VESK_ADVANCED_LOG_ERROR(_startError, &GetGameObject());
    return;
  }
  if (engine::Status s = stage->Init(*prop->Stage(), prop->CharaIds()); !s) {
    _startError = s.ErrorMessage();
    VESK_ADVANCED_LOG_ERROR("the play cannot start: " + _startError, &GetGameObject());
    return;
  }

  const auto& models = prop->Charas();
  for (size_t i = 0; i < models.size(); ++i) {
    if (i >= _charas.size()) break;
    CharaVM* vm = _charas[i].Get();
    if (!vm) continue;
    vm->Init(models[i]);
    models[i]->SetField(0);
    models[i]->SetCurrentBattleField(stage->BattleField());
  }

  engine::Forget(InitCamera());
  VM<InGameSceneModel>::Init(std::move(prop));
  engine::Engine::Current().Of<AnalyticsService>().SendGameState(_prop->StageNum(), GameState::Start);
  if (UIController* ui = UIController::I()) ui->StartTimer();
}

void InGameSceneVM::SetEvent() {
  if (VeskPopupManager* popups = VeskPopupManager::I())
    popups->OnPlayEnd().Subscribe([this](PlayResult result) { OnPlayEnd(result); }).AddTo(*this);
  // Once the match has begun the run is over: the countdown no longer ends the play.
  if (!_prop->Charas().empty())
    _prop->Charas().front()
        ->CurrentStateType()
        .Where([](CharaStateType type) { return type == CharaStateType::Battle; })
        .Subscribe([](CharaStateType) {
          if (UIController* ui = UIController::I()) ui->StopTimer();
        })
        .AddTo(*this);
}

PlaySummary InGameSceneVM::Summary() const {
  PlaySummary summary;
  if (!_prop) return summary;
  summary.StageNum = _prop->StageNum();
  if (!_prop->Charas().empty()) {
    const CharaModel& player = *_prop->Charas().front();
    summary.Score = player.Score().Value();
    summary.Level = player.Level().Value();
    summary.Blocks = player.PickedBlocks();
    summary.TopLevel = player.HighestLevel();
  }
  return summary;
}

void InGameSceneVM::OnPlayEnd(PlayResult result) {
  _prop->SetResult(result);
  // The clock stands still behind the end-of-play popup; a time-out has stopped it already.
  if (result != PlayResult::TimeOut)
    if (UIController* ui = UIController::I()) ui->StopTimer();
  const PlaySummary summary = Summary();
  engine::Engine& engine = engine::Engine::Current();
  AnalyticsService& analytics = engine.Of<AnalyticsService>();
  VeskPopupManager* popups = VeskPopupManager::I();
  ClearPopup* popup = popups ? popups->GetClearPopup() : nullptr;
  switch (result) {
    case PlayResult::Win:
      analytics.SendGameState(summary.StageNum, GameState::Clear);
      // Saved the moment it is won: a player who closes the game now still finds the next stage.
      VeskGameManager::SetCurrentStageNum(summary.StageNum + 1);
      engine.Of<BonusRun>().Hand({summary.StageNum, summary.Score, summary.Level});
      if (popup) popup->SetNextScene(GlobalSceneName::GOAL);
      break;
    case PlayResult::TimeOut:
      analytics.SendGameState(summary.StageNum, GameState::TimeOut);
      break;
    case PlayResult::Lose:
    case PlayResult::None:
      return;  // the game-over popup tells of a lost match
  }
  if (popup) popup->SetSummary(summary);
}

engine::Task<> InGameSceneVM::InitCamera() {
  CameraController* camera = CameraController::I();
  if (!camera) co_await engine::Fail("InitCamera: no CameraController in the scene");
  const Parameter* parameter = Parameter::I();
  if (!parameter || !parameter->General()) co_await engine::Fail("InitCamera: no general data (Parameter._general)");
  const GeneralData& g = *parameter->General();
  camera->Init(g.BattleCamFollowOffset, g.BattleCamTrackedObjectOffset, g.BattleCamFOV, g.BattleLoseCamAngle,
               g.BattleLoseCamPositionY, g.StartCamFollowOffset, g.StartCamTrackedObjectOffset, g.StartCamFOV);

  StageManager* stage = _stage.Get();
  if (!stage || stage->Fields().empty()) co_await engine::Fail("InitCamera: the stage has no fields");
  // The opening view frames the player's character with the run ahead of it (its offsets are
  // authored for that), so a new player sees who they are and where to go before the main
  // camera takes over; without a character it shows the far end of the run.
  CharaVM* player = _charas.empty() ? nullptr : _charas.front().Get();
  engine::Transform* target = player                     ? &player->GetTransform()
                              : stage->Fields().back() ? stage->Fields().back()->FocusCameraTargetAtStart()
                                                       : nullptr;
  if (g.StartCameraDuration > 0 && g.StartCameraEnabled && target) {
    camera->SetStartFollowingTarget(target);
    camera->SwitchToStartCamera();
    const engine::Ref<InGameSceneVM> self(this);
    co_await engine::Delay(g.StartCameraDuration);
    // The scene may have been reloaded meanwhile: then this play's cameras are gone too.
    if (!self) co_return;
    camera = CameraController::I();
    if (!camera) co_return;
  }
  camera->SwitchToMainCamera();
}

#include "engine/assets/TypeRegistry.h"

void RegisterInGameSceneTypes(engine::TypeRegistry& registry) {
  registry.Component<InGameSceneVM>("InGameSceneVM");
}
