#include "game/core/InGameSceneVM.h"

#include "engine/task/Delay.h"
#include "game/camera/CameraController.h"
#include "game/core/Parameter.h"
#include "game/framework/UIController.h"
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
  if (UIController* ui = UIController::I()) ui->StartTimer();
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
